/*
 * Holds the grey conversion, the two-colour tones and the inversion to expected pixels. The grey
 * level is first matched with a floating-point reference, definedGreyLevel, for all 2^24 colours.
 * The block tests build on that reference, passing it through toneColour to predict each pixel
 * toneColumns should leave. As those predictions rely on toneColour itself, the literal colours in
 * the other checks are what tie the tones to fixed values.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <random>

#include "image/Invert.h"
#include "image/Tones.h"

namespace pm::test {
namespace {

// The grey level exactly as the program has always defined it: three
// weighted channels summed in floating point, in this order, then rounded.
int definedGreyLevel(Colour c) {
  // Red sits in the lowest byte of a Colour and blue in the third, the reverse of QRgb, so pixels
  // have to go through toQRgb and fromQRgb. The weights 150, 76 and 28 add up to 254: white gives
  // 254 and no colour reaches 255.
  const int red = c % 256, green = (c / 256) % 256, blue = (c / 65536) % 256;
  return static_cast<int>(
      std::nearbyint(green * 150.0 / 255 + red * 76.0 / 255 + blue * 28.0 / 255));
}

// Every colour once, through the grey level and through a black-and-white
// pass over an image holding all of them (whose blue is then the grey level).
TEST(GreyLevel, MatchesTheFloatingPointDefinitionForEveryColour) {
  // 4096 x 4096 is exactly 2^24 pixels, so colour c has one place: row c / 4096, column c % 4096.
  // Colour 5000, for example, is at row 1, column 904.
  QImage everyColour(4096, 4096, QImage::Format_RGB32);
  for (int y = 0; y < 4096; ++y) {
    auto* row = reinterpret_cast<QRgb*>(everyColour.scanLine(y));
    for (int x = 0; x < 4096; ++x) row[x] = toQRgb(y * 4096 + x);
  }
  toneColumns(everyColour, 0, 4096, Tone::BlackAndWhite);
  for (Colour c = 0; c < (1 << 24); ++c) {
    const int defined = definedGreyLevel(c);
    // FAIL() returns from the test, so the first wrong colour ends it instead of filling the log
    // with up to 16 million messages.
    if (GreyLevel(c) != defined) FAIL() << "grey level of colour " << c;
    const QRgb toned = reinterpret_cast<const QRgb*>(everyColour.constScanLine(c / 4096))[c % 4096];
    // qRgb sets alpha to 255, so the pass must also leave the top byte at 0xff.
    if (toned != qRgb(defined, defined, defined)) FAIL() << "pass over colour " << c;
  }
  EXPECT_EQ(GreyLevel(kWhite), 254);
  EXPECT_EQ(GreyLevel(RGB(255, 0, 0)), 76);
  EXPECT_EQ(GreyLevel(RGB(0, 255, 0)), 150);
  EXPECT_EQ(GreyLevel(RGB(0, 0, 255)), 28);
  EXPECT_EQ(GreyLevel(kBlack), 0);
}

QImage row(std::initializer_list<Colour> colours) {
  QImage image(static_cast<int>(colours.size()), 1, QImage::Format_RGB32);
  int x = 0;
  for (Colour c : colours) image.setPixel(x++, 0, toQRgb(c));
  return image;
}

Colour at(const QImage& image, int x, int y = 0) {
  return fromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

TEST(Tones, MapBlackAndWhite) {
  struct Case {
    Tone tone;
    Colour black, white;
  };
  // Black has grey level 0 and white 254. The tones with white hold their own channel at 255 and
  // put the grey in the other two: RedAndWhite turns white into (255, 254, 254). The tones with
  // black put the grey in their own channel and 0 elsewhere: RedAndBlack gives (254, 0, 0).
  const Case cases[] = {
      {Tone::BlackAndWhite, RGB(0, 0, 0), RGB(254, 254, 254)},
      {Tone::RedAndWhite, RGB(255, 0, 0), RGB(255, 254, 254)},
      {Tone::RedAndBlack, RGB(0, 0, 0), RGB(254, 0, 0)},
      {Tone::GreenAndWhite, RGB(0, 255, 0), RGB(254, 255, 254)},
      {Tone::GreenAndBlack, RGB(0, 0, 0), RGB(0, 254, 0)},
      {Tone::BlueAndWhite, RGB(0, 0, 255), RGB(254, 254, 255)},
      {Tone::BlueAndBlack, RGB(0, 0, 0), RGB(0, 0, 254)},
  };
  for (const Case& c : cases) {
    QImage image = row({kBlack, kWhite});
    toneColumns(image, 0, 2, c.tone);
    EXPECT_EQ(at(image, 0), c.black) << static_cast<int>(c.tone);
    EXPECT_EQ(at(image, 1), c.white) << static_cast<int>(c.tone);
  }
  QImage red = row({RGB(255, 0, 0)});
  toneColumns(red, 0, 1, Tone::BlackAndWhite);
  EXPECT_EQ(at(red, 0), RGB(76, 76, 76));
}

TEST(Tones, ASecondBlackAndWhitePassDarkensOnlyGreysAbove127) {
  // Grey 255 is left out because a first pass yields 254 at most.
  QImage greys(255, 1, QImage::Format_RGB32);
  for (int g = 0; g < 255; ++g) greys.setPixel(g, 0, toQRgb(RGB(g, g, g)));
  toneColumns(greys, 0, 255, Tone::BlackAndWhite);
  for (int g = 0; g < 255; ++g) {
    // An equal grey g becomes g * 254 / 255, which is g minus g / 255, and rounding loses a whole
    // step once g / 255 passes one half. 127 gives 126.502 and stays 127, while 128 gives 127.498
    // and falls to 127.
    const int expected = g > 127 ? g - 1 : g;
    ASSERT_EQ(at(greys, g), RGB(expected, expected, expected)) << "grey " << g;
  }
}

// Blocks of columns of any width, in any order, give what toning one pixel
// after the other by the table gives; columns outside the block stay.
TEST(Tones, BlocksOfColumnsGiveThePerPixelResult) {
  std::mt19937 random(15);
  QImage original(37, 5, QImage::Format_RGB32);
  for (int y = 0; y < original.height(); ++y)
    for (int x = 0; x < original.width(); ++x)
      original.setPixel(x, y, toQRgb(static_cast<Colour>(random() & 0xffffff)));
  for (int index : {0, 2, 3, 5, 6, 8, 9}) {
    const Tone tone = static_cast<Tone>(index);
    QImage image = original.copy();
    // Ranges are half-open: column 20 belongs to this call and 19 is the last of the next.
    toneColumns(image, 20, 37, tone);
    toneColumns(image, 3, 20, tone);
    // Taken while columns 0 to 2 still hold their original pixels, as the next toning changes them
    // too.
    QImage untouched = image.copy();
    QImage kept(original.size(), QImage::Format_RGB32);
    kept.fill(0xff0000ffu);
    // The block starts left of the image, so -4 to 3 has to come down to columns 0 to 2. Their
    // pixels from before the toning go to the same x in kept, whose other columns stay the blue it
    // was filled with.
    toneColumns(image, -4, 3, tone, &kept);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(at(kept, x, y), x < 3 ? at(untouched, x, y) : RGB(0, 0, 255)) << x << ", " << y;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_EQ(at(image, x, y), toneColour(tone, definedGreyLevel(at(original, x, y))))
            << "tone " << index << " at " << x << ", " << y;
    for (int y = 0; y < image.height(); ++y) EXPECT_EQ(at(untouched, 0, y), at(original, 0, y));
  }
  EXPECT_EQ(toneColour(Tone::GreenAndWhite, 7), RGB(7, 255, 7));
  EXPECT_EQ(toneColour(Tone::BlueAndBlack, 7), RGB(0, 0, 7));
  EXPECT_FALSE(isTone(1) || isTone(4) || isTone(7) || isTone(10) || isTone(-1));
}

// A block that keeps what it tones, at every start and width around the
// eight-pixel steps and the aligned stores of the fast pass: the kept
// columns are the old pixels, the block is toned, the rest stays.
TEST(Tones, KeptBlocksAtEveryAlignmentMatchThePerPixelResult) {
  std::mt19937 random(25);
  QImage original(83, 3, QImage::Format_RGB32);
  for (int y = 0; y < original.height(); ++y)
    for (int x = 0; x < original.width(); ++x)
      original.setPixel(x, y, toQRgb(static_cast<Colour>(random() & 0xffffff)));
  for (int index : {0, 2, 3, 5, 6, 8, 9}) {
    const Tone tone = static_cast<Tone>(index);
    // Starts 0 to 8 cover every offset within an eight-pixel step. The widths lie below, on and
    // above multiples of eight, 67 being eight steps and 3 pixels over. The furthest block ends at
    // 8 + 67 = 75, which leaves columns of the 83 to its right that must not change.
    for (int first = 0; first < 9; ++first)
      for (int width : {1, 7, 8, 9, 16, 31, 67}) {
        QImage image = original.copy();
        QImage kept(original.size(), QImage::Format_RGB32);
        kept.fill(0xff0000ffu);
        toneColumns(image, first, first + width, tone, &kept);
        for (int y = 0; y < image.height(); ++y)
          for (int x = 0; x < image.width(); ++x) {
            const bool inBlock = x >= first && x < first + width;
            ASSERT_EQ(at(kept, x, y), inBlock ? at(original, x, y) : RGB(0, 0, 255))
                << "tone " << index << ", block " << first << " + " << width << " at " << x;
            ASSERT_EQ(at(image, x, y), inBlock
                                           ? toneColour(tone, definedGreyLevel(at(original, x, y)))
                                           : at(original, x, y))
                << "tone " << index << ", block " << first << " + " << width << " at " << x;
          }
      }
  }
}

TEST(Invert, ComplementsTheColourBitsOnly) {
  QImage image(2, 1, QImage::Format_ARGB32);
  // The low 24 bits flip, 0x123456 becoming 0xedcba9. An inversion that touched alpha would turn
  // 0x80 into 0x7f.
  image.setPixel(0, 0, 0x80123456u);
  image.setPixel(1, 0, 0xff000000u);
  invertColours(image);
  EXPECT_EQ(image.pixel(0, 0), 0x80edcba9u);
  EXPECT_EQ(image.pixel(1, 0), 0xffffffffu);
}

}  // namespace
}  // namespace pm::test
