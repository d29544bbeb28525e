/*
 * Builds small bitmap files byte by byte in memory and checks what readPicture makes of them. A
 * case describes its file as a Bitmap, fileOf lays that out as headers, masks, palette and rows,
 * and decode reads the bytes through a QBuffer under fixed limits. Building the files by hand
 * allows headers and cuts that a picture writer would not produce. Readable files are compared
 * pixel by pixel, refused ones by a phrase in their error. The last test checks ChannelWidening by
 * itself, which turns a masked field of a pixel into a value from 0 to 255.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>
#include <array>
#include <climits>
#include <vector>

#include "platform/ChannelWidening.h"
#include "platform/PictureFiles.h"

namespace pm::test {
namespace {

constexpr PictureLimits kLimits{1000, 100'000};
const QRgb kRed = qRgb(200, 30, 30), kGreen = qRgb(0, 160, 60), kBlue = qRgb(20, 40, 220),
           kWhite = qRgb(255, 255, 255), kBlack = qRgb(0, 0, 0);

// What a bitmap file says about itself, and its stored rows as they are.
struct Bitmap {
  // Chooses the layout too: 12 writes 16-bit sizes, 40 or more writes 32-bit ones, and any other
  // length leaves everything after the length field zero.
  int infoBytes = 40;
  int width = 2, height = 2;
  int bits = 24;
  // In the cases below 1 stands for runs, 3 for colour masks and 6 for masks that include alpha.
  int compression = 0;
  std::vector<QRgb> palette{};
  std::uint32_t coloursUsed = 0;
  // In the order red, green, blue, alpha.
  std::array<std::uint32_t, 4> masks{};
  // Padding included, bottom row first unless the height is negative.
  QByteArray rows{};
  int dataOffset = -1;  // -1: right after the palette
};

// Puts the parts together in file order. The info header is built first, because its final length,
// with masks and palette added, gives the default pixel offset: 14 + 40 = 54 for a plain 24-bit
// file. Values are not checked, so a case can describe a file that contradicts itself.
QByteArray fileOf(const Bitmap& b) {
  QByteArray info(b.infoBytes, '\0');
  const auto put32 = [&](QByteArray& to, int at, std::uint32_t v) {
    qToLittleEndian(v, to.data() + at);
  };
  const auto put16 = [&](QByteArray& to, int at, std::uint16_t v) {
    qToLittleEndian(v, to.data() + at);
  };
  put32(info, 0, static_cast<std::uint32_t>(b.infoBytes));
  if (b.infoBytes == 12) {
    put16(info, 4, static_cast<std::uint16_t>(b.width));
    put16(info, 6, static_cast<std::uint16_t>(b.height));
    put16(info, 8, 1);
    put16(info, 10, static_cast<std::uint16_t>(b.bits));
  } else if (b.infoBytes >= 40) {
    // The cast keeps the bits of a negative number, so a height of -2 is stored as 0xfffffffe.
    put32(info, 4, static_cast<std::uint32_t>(b.width));
    put32(info, 8, static_cast<std::uint32_t>(b.height));
    put16(info, 12, 1);
    put16(info, 14, static_cast<std::uint16_t>(b.bits));
    put32(info, 16, static_cast<std::uint32_t>(b.compression));
    put32(info, 32, b.coloursUsed);
    // Only masks that fit inside the header are written here: none for 40 bytes, three for 52, all
    // four from 56 on.
    for (int i = 0; i < 4 && 40 + 4 * i + 4 <= b.infoBytes; ++i)
      put32(info, 40 + 4 * i, b.masks[i]);
  }
  // A 40-byte header has no room for masks, so they follow it, before the palette: 12 bytes for
  // three, 16 when alpha is among them.
  if (b.infoBytes == 40 && (b.compression == 3 || b.compression == 6)) {
    QByteArray masks(b.compression == 6 ? 16 : 12, '\0');
    for (int i = 0; i < masks.size() / 4; ++i) put32(masks, 4 * i, b.masks[i]);
    info += masks;
  }
  // Entries are stored blue first; the fourth, zero byte is left out after a 12-byte header.
  for (QRgb c : b.palette) {
    const char entry[] = {static_cast<char>(qBlue(c)), static_cast<char>(qGreen(c)),
                          static_cast<char>(qRed(c)), 0};
    info.append(entry, b.infoBytes == 12 ? 3 : 4);
  }
  const int offset = b.dataOffset >= 0 ? b.dataOffset : 14 + static_cast<int>(info.size());
  QByteArray file("BM");
  file.resize(14, '\0');
  put32(file, 2, static_cast<std::uint32_t>(offset + b.rows.size()));
  put32(file, 10, static_cast<std::uint32_t>(offset));
  file += info;
  // Fills the gap when the offset lies beyond the headers. A smaller offset cuts nothing off: the
  // rows still follow the headers, and only the stored offset points back into them.
  file.resize(std::max<qsizetype>(file.size(), offset), '\0');
  return file + b.rows;
}

// Takes ints because a value such as 200 in braces would be a narrowing error for a signed char.
QByteArray bytes(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b.append(static_cast<char>(v));
  return b;
}

// QBuffer needs a pointer to a non-const array and keeps using it, so the copy has to live until
// the read is over.
PictureRead decode(const QByteArray& file) {
  QByteArray copy = file;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return readPicture(buffer, kLimits);
}

// Each case is 2 x 2; the expected pixels run top row first.
TEST(BitmapDecoder, ReadsEveryKindOrdinaryWritersMake) {
  struct Case {
    const char* kind;
    Bitmap bitmap;
    std::array<QRgb, 4> pixels;
    bool alpha = false;
  };
  // Unless the height is negative, the first half of the bytes is the bottom row. In the 1-bit
  // case 0x40 begins with bits 01, black then white, for the bottom, and 0x80 gives white then
  // black for the top. An index without a palette entry is expected to be black, as with the 5 in
  // 0x25. In the 10-10-10 case 0x20000000 holds red 512 of 1023, which widens to 128. Alpha that
  // is zero in all pixels counts as unused, so that picture is opaque.
  const Case cases[] = {
      {"12-byte header, 3-byte palette entries",
       {.infoBytes = 12,
        .bits = 8,
        .palette = {kRed, kGreen, kBlue, kWhite},
        .rows = bytes({2, 3, 0, 0, 0, 1, 0, 0})},
       {kRed, kGreen, kBlue, kWhite}},
      {"1 bit, highest bit first",
       {.bits = 1, .palette = {kBlack, kWhite}, .rows = bytes({0x40, 0, 0, 0, 0x80, 0, 0, 0})},
       {kWhite, kBlack, kBlack, kWhite}},
      {"4 bits, three colours used, an index past them",
       {.bits = 4,
        .palette = {kRed, kGreen, kBlue},
        .coloursUsed = 3,
        .rows = bytes({0x25, 0, 0, 0, 0x01, 0, 0, 0})},
       {kRed, kGreen, kBlue, kBlack}},
      {"8 bits, palette cut short by the pixels",
       {.bits = 8, .palette = {kRed, kGreen}, .rows = bytes({1, 7, 0, 0, 0, 1, 0, 0})},
       {kRed, kGreen, kGreen, kBlack}},
      {"24 bits, rows top-down",
       {.height = -2,
        .rows = bytes({30, 30, 200, 60, 160, 0, 0, 0, 220, 40, 20, 255, 255, 255, 0, 0})},
       {kRed, kGreen, kBlue, kWhite}},
      {"32 bits, the fourth byte unused",
       {.bits = 32,
        .rows = bytes({220, 40, 20, 0, 255, 255, 255, 9, 30, 30, 200, 0, 60, 160, 0, 77})},
       {kRed, kGreen, kBlue, kWhite}},
      {"32-bit fields after a 40-byte header, blue and red swapped",
       {.bits = 32,
        .compression = 3,
        .masks = {0xff, 0xff00, 0xff0000},
        .rows = bytes({20, 40, 220, 0, 255, 255, 255, 0, 200, 30, 30, 0, 0, 160, 60, 0})},
       {kRed, kGreen, kBlue, kWhite}},
      {"16-bit 5-6-5 fields in a 52-byte header",
       {.infoBytes = 52,
        .bits = 16,
        .compression = 3,
        .masks = {0xf800, 0x07e0, 0x001f},
        .rows = bytes({0x1f, 0, 0xff, 0xff, 0, 0xf8, 0xe0, 0x07})},
       {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), kWhite}},
      {"32-bit 10-10-10 fields in a 108-byte header",
       {.infoBytes = 108,
        .bits = 32,
        .compression = 3,
        .masks = {0x3ff00000, 0x000ffc00, 0x000003ff},
        .rows = bytes({0, 0, 0, 0, 0xff, 0xff, 0xff, 0x3f, 0, 0, 0, 0x20, 0, 0, 0, 0})},
       {qRgb(128, 0, 0), kBlack, kBlack, kWhite}},
      {"124-byte header declaring alpha it never fills",
       {.infoBytes = 124,
        .bits = 32,
        .compression = 3,
        .masks = {0xff0000, 0xff00, 0xff, 0xff000000},
        .rows = bytes({220, 40, 20, 0, 255, 255, 255, 0, 30, 30, 200, 0, 60, 160, 0, 0})},
       {kRed, kGreen, kBlue, kWhite}},
      {"56-byte header with alpha in use",
       {.infoBytes = 56,
        .bits = 32,
        .compression = 3,
        .masks = {0xff0000, 0xff00, 0xff, 0xff000000},
        .rows = bytes({220, 40, 20, 255, 255, 255, 255, 0, 30, 30, 200, 128, 60, 160, 0, 255})},
       {qRgba(200, 30, 30, 128), kGreen, kBlue, qRgba(255, 255, 255, 0)},
       true},
      {"16-bit 1-5-5-5 alpha fields after a 40-byte header",
       {.bits = 16,
        .compression = 6,
        .masks = {0x7c00, 0x03e0, 0x001f, 0x8000},
        .rows = bytes({0x1f, 0x80, 0xff, 0x7f, 0, 0xfc, 0xe0, 0x83})},
       {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 255), qRgba(0, 0, 255, 255),
        qRgba(255, 255, 255, 0)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const PictureRead read = decode(fileOf(c.bitmap));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_EQ(read.picture.size(), QSize(2, 2));
    // The format shows whether the alpha was taken as real; an RGB32 picture reports alpha 255 for
    // its pixels, whatever the fourth byte held.
    EXPECT_EQ(read.picture.format(), c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(read.picture.pixel(i % 2, i / 2), c.pixels[static_cast<size_t>(i)])
          << "pixel " << i << " is " << std::hex << read.picture.pixel(i % 2, i / 2);
  }
}

TEST(BitmapDecoder, RefusesWhatMakesNoSenseWithTheReason) {
  // Two rows of 2 x 3 bytes, each padded from 6 to 8.
  const QByteArray rows24 = QByteArray(16, '\0');
  // Starts from a readable 2 x 2 picture of 24 bits, so the one change made is what the refusal is
  // about.
  const auto with = [&](auto change) {
    Bitmap b{.rows = rows24};
    change(b);
    return fileOf(b);
  };
  struct Case {
    const char* kind;
    QByteArray file;
    const char* reason;
  };
  // The lowest int needs a case of its own because its negation does not fit an int. Of the files
  // cut short, 30 bytes end inside the info header (14 + 16 of its 40), and taking off 7 leaves
  // one byte of the last 8-byte row, so pixels are lost and not just padding.
  const Case cases[] = {
      {"no width", with([](Bitmap& b) { b.width = 0; }), "makes no sense"},
      {"negative width", with([](Bitmap& b) { b.width = -5; }), "makes no sense"},
      {"no height", with([](Bitmap& b) { b.height = 0; }), "makes no sense"},
      {"height of the lowest int", with([](Bitmap& b) { b.height = INT_MIN; }), "makes no sense"},
      {"7 bits a pixel", with([](Bitmap& b) { b.bits = 7; }), "makes no sense"},
      {"runs of 24-bit pixels", with([](Bitmap& b) { b.compression = 1; }), "makes no sense"},
      {"pixels inside the headers", with([](Bitmap& b) { b.dataOffset = 20; }), "makes no sense"},
      {"a 20-byte info header", with([](Bitmap& b) { b.infoBytes = 20; }), "does not read"},
      {"a photograph inside", with([](Bitmap& b) { b.compression = 4; }), "does not read"},
      {"2147483647 pixels a side", with([](Bitmap& b) { b.width = b.height = INT_MAX; }),
       "too large"},
      {"headers cut short", with([](Bitmap&) {}).left(30), "damaged or incomplete"},
      {"rows cut short", with([](Bitmap&) {}).chopped(7), "damaged or incomplete"},
      {"runs cut short", with([](Bitmap& b) {
         b.bits = 8;
         b.compression = 1;
         // A run of two pixels, an end of row, then a run length whose colour index is gone.
         b.rows = bytes({2, 0, 0, 0, 1});
       }),
       "damaged or incomplete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const PictureRead read = decode(c.file);
    // A refusal must hand back no picture at all, not the part read so far.
    EXPECT_TRUE(read.picture.isNull());
    EXPECT_TRUE(read.error.contains(QString::fromLatin1(c.reason))) << read.error.toStdString();
  }
}

// A file that ends within the padding of its last row loses no pixel.
TEST(BitmapDecoder, LastRowWithoutItsPaddingIsWhole) {
  // One pixel takes 3 bytes and one of padding, so two whole rows would be 8 bytes; here there are
  // 7. The red row comes first in the file and is therefore the bottom one.
  const Bitmap b{.width = 1, .height = 2, .rows = bytes({30, 30, 200, 0, 220, 40, 20})};
  const PictureRead read = decode(fileOf(b));
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  EXPECT_EQ(read.picture.pixel(0, 0), kBlue);
  EXPECT_EQ(read.picture.pixel(0, 1), kRed);
}

// A field is shifted down, scaled by 255 over its largest value and rounded to the nearest whole
// number.
TEST(ChannelWidening, EveryWidthReachesTheFullRangeWithOneRoundingRule) {
  struct Case {
    std::uint32_t mask;
    std::uint32_t pixel;
    int expected;
  };
  // Mask 0x6 with pixel 0x2 is 1 of 3, so 85; 0x7c00 with 0x4000 is 16 of 31, 131.6, so 132. With
  // all 32 bits, 0x7fffffff comes to just under 127.5 and must give 127, which a 32-bit product or
  // single precision would miss. An empty mask gives 0 and must not lead to a division by zero.
  const Case cases[] = {
      {0x1, 0x1, 255},
      {0x1, 0x0, 0},
      {0x6, 0x2, 85},
      {0x001f, 0x001f, 255},
      {0x7c00, 0x4000, 132},
      {0x07e0, 0x07e0, 255},
      {0x07e0, 0x0400, 130},
      {0x0f, 0x08, 136},
      {0x7f, 0x40, 129},
      {0xff00, 0x8000, 128},
      {0x3ff, 0x200, 128},
      {0xffff, 0x8000, 128},
      {0xffffffff, 0xffffffff, 255},
      {0xffffffff, 0x7fffffff, 127},
      {0, 0xffffffff, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    EXPECT_EQ(ChannelWidening(c.mask)(c.pixel), c.expected);
  }
}

}  // namespace
}  // namespace pm::test
