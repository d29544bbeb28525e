#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <string>

#include "platform/Colour.h"
#include "tools/BrushDabs.h"

namespace pm::test {
namespace {

QImage filled(int width, int height, Colour c) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(toQRgb(c));
  return image;
}

Colour at(const QImage& image, int x, int y) {
  return fromQRgb(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]);
}

Colour grey(int v) { return RGB(v, v, v); }

// The rings of a size-10 dab (five rings of radii 2, 4, 6, 8, 10): the value
// `ring[i]` every pixel of ring i must take, on a 25 x 25 image centred on
// (12, 12), and `outside` beyond the disc.
struct RingValues {
  const char* what;
  QRect (*dab)(QImage&);
  Colour before;
  int ring[5];
};

void expectRings(const RingValues& c) {
  SCOPED_TRACE(c.what);
  QImage image = filled(25, 25, c.before);
  c.dab(image);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 25; ++x) {
      const int d2 = (x - 12) * (x - 12) + (y - 12) * (y - 12);
      int ring = 0;
      while (ring < 5 && d2 > (2 * ring + 2) * (2 * ring + 2)) ++ring;
      const Colour expected = ring < 5 ? grey(c.ring[ring]) : c.before;
      ASSERT_EQ(at(image, x, y), expected) << "at " << x << ", " << y;
    }
}

// Black on white at the default pressure: the centre ring takes 4/30 of the
// black, each further ring 1/30 less (229.5 and 246.5 round to even), and
// the pixels from distance 8 to 10 stay white. At pressure 100 ring i keeps
// i / 5 of its colour.
TEST(AirbrushDab, RingsOfTheSize10Dab) {
  const RingValues cases[] = {
      {"pressure 50",
       [](QImage& i) { return AirbrushDab(i, 12, 12, 10, 5, 50, kBlack); },
       kWhite,
       {221, 230, 238, 246, 255}},
      {"pressure 100",
       [](QImage& i) { return AirbrushDab(i, 12, 12, 10, 5, 100, kBlack); },
       kWhite,
       {51, 102, 153, 204, 255}},
      {"pressure 0 still tints",
       [](QImage& i) { return AirbrushDab(i, 12, 12, 10, 5, 0, kBlack); },
       kWhite,
       {236, 241, 246, 250, 255}},
  };
  for (const RingValues& c : cases) expectRings(c);
}

TEST(BrightenBrush, RingsOfTheSize10DabOnGrey128) {
  const RingValues cases[] = {
      {"50, Brighten",
       [](QImage& i) { return BrightenBrush(i, 12, 12, 10, 5, 50, false); },
       grey(128),
       {130, 129, 129, 128, 128}},
      {"50, Darken",
       [](QImage& i) { return BrightenBrush(i, 12, 12, 10, 5, 50, true); },
       grey(128),
       {126, 126, 127, 127, 128}},
      {"100, Brighten",
       [](QImage& i) { return BrightenBrush(i, 12, 12, 10, 5, 100, false); },
       grey(128),
       {230, 204, 179, 153, 128}},
      {"100, Darken",
       [](QImage& i) { return BrightenBrush(i, 12, 12, 10, 5, 100, true); },
       grey(128),
       {26, 51, 77, 102, 128}},
      {"white under Brighten",
       [](QImage& i) { return BrightenBrush(i, 12, 12, 10, 5, 100, false); },
       kWhite,
       {255, 255, 255, 255, 255}},
      {"black under Darken",
       [](QImage& i) { return BrightenBrush(i, 12, 12, 10, 5, 100, true); },
       kBlack,
       {0, 0, 0, 0, 0}},
  };
  for (const RingValues& c : cases) expectRings(c);
}

// The two colour functions, at their ends and on the invalid colour -1,
// which splits as red -1, green 0, blue 0 (255 - 256 / 2 = 127 for red,
// 255 - 255 / 2 = 127.5, to even 128, for the others).
TEST(BrushColours, BlendWithForegroundAndShadeColor) {
  const Colour k = RGB(10, 200, 90), f = RGB(250, 0, 90);
  EXPECT_EQ(BlendWithForeground(k, 0, 0, f), k);
  EXPECT_EQ(BlendWithForeground(k, 6, 0, f), f);
  EXPECT_EQ(BlendWithForeground(k, 6, 6, f), k);
  EXPECT_EQ(BlendWithForeground(k, 6, 3, f), RGB(130, 100, 90));
  EXPECT_EQ(BlendWithForeground(-1, 2, 1, kWhite), RGB(127, 128, 128));
  EXPECT_EQ(ShadeColor(k, -3, 1, true), k);
  EXPECT_EQ(ShadeColor(k, 4, 1, false), RGB(194, 241, 214));
  EXPECT_EQ(ShadeColor(k, 4, 1, true), RGB(2, 50, 22));  // 2.5 and 22.5 to even
}

// Size 1 has no rings; size 2 has one, the outermost, which keeps every
// pixel as it is. The blur needs no more than one ring.
TEST(RoundBrushDabs, SizesThatChangeNothing) {
  const struct {
    const char* what;
    QRect (*dab)(QImage&);
  } cases[] = {
      {"airbrush 1", [](QImage& i) { return AirbrushDab(i, 3, 3, 1, 0, 100, kBlack); }},
      {"airbrush 2", [](QImage& i) { return AirbrushDab(i, 3, 3, 2, 1, 100, kBlack); }},
      {"brighten 1", [](QImage& i) { return BrightenBrush(i, 3, 3, 1, 0, 100, false); }},
      {"darken 2", [](QImage& i) { return BrightenBrush(i, 3, 3, 2, 1, 100, true); }},
      {"blur 1", [](QImage& i) { return BlurBrush(i, 3, 3, 1, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QImage image = filled(7, 7, grey(128));
    image.setPixel(3, 3, toQRgb(kWhite));
    const QImage before = image;
    c.dab(image);
    EXPECT_EQ(image, before);
  }
}

// A dab at the image's corner changes what it would change there with the
// image reaching further, and nothing else.
TEST(RoundBrushDabs, ADabAtTheEdgeIsClipped) {
  const struct {
    const char* what;
    QRect (*dab)(QImage&, int, int);
  } cases[] = {
      {"airbrush", [](QImage& i, int x, int y) { return AirbrushDab(i, x, y, 10, 5, 80, kBlack); }},
      {"brighten",
       [](QImage& i, int x, int y) { return BrightenBrush(i, x, y, 10, 5, 80, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QImage wide = filled(30, 30, grey(100));
    c.dab(wide, 12, 12);
    for (const QPoint corner : {QPoint(0, 0), QPoint(-3, -5), QPoint(4, 2)}) {
      QImage small = filled(5, 4, grey(100));
      const QRect changed = c.dab(small, corner.x(), corner.y());
      EXPECT_EQ(small, wide.copy(12 - corner.x(), 12 - corner.y(), 5, 4)) << corner.x();
      EXPECT_TRUE(small.rect().contains(changed) || changed.isEmpty());
    }
    QImage away = filled(5, 4, grey(100));
    EXPECT_TRUE(c.dab(away, 40, -30).isEmpty());
    EXPECT_EQ(away, filled(5, 4, grey(100)));
  }
}

// A size-2 dab on the top-left pixel of a white image: blocks reaching past
// the image read black there, and later blocks read what earlier ones left.
TEST(BlurBrush, WorkedDabInTheCornerOfAWhiteImage) {
  QImage image = filled(5, 5, kWhite);
  const QRect changed = BlurBrush(image, 0, 0, 2, 1);
  std::string got, expected;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) {
      got += std::to_string(redOf(at(image, x, y))) + (x < 4 ? " " : "\n");
      EXPECT_EQ(greenOf(at(image, x, y)), redOf(at(image, x, y)));
      EXPECT_EQ(blueOf(at(image, x, y)), redOf(at(image, x, y)));
    }
  expected =
      "127 96 96 255 255\n"
      "127 127 255 255 255\n"
      "84 255 255 255 255\n"
      "255 255 255 255 255\n"
      "255 255 255 255 255\n";
  EXPECT_EQ(got, expected);
  EXPECT_EQ(changed, QRect(0, 0, 3, 3));
}

// The only block of this dab that reaches the single white pixel holds it
// and three pixels outside: those read as black, never as white, and
// 255 / 4 = 63.75 rounds to 64.
TEST(BlurBrush, OutsidePixelsReadAsBlackAndMeansRound) {
  QImage image = filled(1, 1, kWhite);
  BlurBrush(image, 3, 1, 2, 1);
  EXPECT_EQ(at(image, 0, 0), grey(64));
}

}  // namespace
}  // namespace pm::test
