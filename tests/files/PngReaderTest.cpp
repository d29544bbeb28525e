/*
 * Checks how readPicture reads PNG files by comparing it with Qt's own image loader, and checks
 * the row progress it reports for PNG and JPEG. makePng builds the input in memory through libpng
 * from repeatable made-up samples, so a failing kind fails again on the next run. The same bytes
 * then go through readByQt and readByUs, and the results are compared pixel by pixel: once
 * composed by a Surface and, where there is alpha, once as read. The progress test passes a
 * callback that follows the row count or asks the reader to stop.
 */
#include <png.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <vector>

#include "FileFixtures.h"
#include "platform/PictureFiles.h"
#include "platform/Surface.h"

namespace pm::test {
namespace {

// The fields must form a kind that PNG allows. A transparent colour may not be combined with a
// colour type that has alpha, and with a palette it needs a depth of at least 2, because makePng
// writes four alphas.
struct PngKind {
  const char* name;
  int colourType;
  int depth;
  bool interlaced;
  bool transparentColour;  // a tRNS chunk: palette alphas, or one colour
};

// libpng hands over its output piece by piece. The I/O pointer is the QByteArray that makePng gave
// to png_set_write_fn, so that array must outlive the writing.
void appendBytes(png_structp png, png_bytep data, size_t length) {
  static_cast<QByteArray*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}
// Needed because a null flush function makes libpng use its own, which takes the I/O pointer for a
// FILE.
void flushNothing(png_structp) {}

// Samples per pixel, from which makePng works out the row size. A palette picture stores one index
// per pixel, whatever colour that index stands for.
int channelsOf(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

// A PNG of this kind made with libpng itself, its samples made up, every
// row different: Qt's writer makes only some of the kinds.
QByteArray makePng(const PngKind& kind, int width, int height) {
  // Each row starts on a whole byte, so its bits are rounded up: 7 pixels of 4 bits are 28 bits,
  // and (28 + 7) / 8 gives 4 bytes.
  const size_t rowBytes =
      (static_cast<size_t>(width) * channelsOf(kind.colourType) * kind.depth + 7) / 8;
  std::vector<png_byte> samples(rowBytes * static_cast<size_t>(height));
  // The fixed start value gives the same samples on every run. The top byte is taken because the
  // low bits of such a generator repeat after short cycles.
  quint32 state = 2024;
  for (png_byte& b : samples) {
    state = state * 1664525u + 1013904223u;
    b = static_cast<png_byte>(state >> 24);
  }
  QByteArray bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
               kind.depth, kind.colourType,
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
    // One entry for each index the depth can express, so no made-up sample points past the
    // palette. At 8 bits that is 256 entries, and the casts wrap the larger values into a byte.
    for (int i = 0; i < (1 << kind.depth); ++i)
      palette.push_back({static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
                         static_cast<png_byte>(i * 5 + 3)});
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  // Alphas for palette entries 0 to 3. Entries beyond the end of a tRNS chunk are opaque, so in a
  // 4-bit palette entries 4 to 15 are.
  const png_byte alphas[] = {0, 90, 255, 17};
  if (kind.transparentColour) {
    // The first pixel's colour, so at least that pixel is transparent.
    png_color_16 colour{};
    // PNG stores 16-bit samples high byte first and packs narrow pixels from the high bits down.
    // The first byte made is 5, so at 2 bits the first pixel is 5 >> 6 = 0, and grey 0 becomes the
    // transparent one. Below 16 bits the index is ignored, so green and blue take their bytes
    // directly.
    const auto sample = [&](int i) -> png_uint_16 {
      if (kind.depth == 16)
        return static_cast<png_uint_16>(samples[2 * i] << 8 | samples[2 * i + 1]);
      return static_cast<png_uint_16>(samples[0] >> (8 - kind.depth));
    };
    colour.gray = sample(0);
    colour.red = sample(0);
    if (kind.colourType == PNG_COLOR_TYPE_RGB) {
      colour.green = kind.depth == 16 ? sample(1) : samples[1];
      colour.blue = kind.depth == 16 ? sample(2) : samples[2];
    }
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE)
      png_set_tRNS(png, info, alphas, 4, nullptr);
    else
      png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  // These point into samples, which must not be resized before the image is written. For an
  // interlaced kind png_write_image makes all the passes itself from these full rows.
  for (int y = 0; y < height; ++y) rows.push_back(samples.data() + rowBytes * y);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// What a document holds of a picture: transparent pixels composed over
// its back colour.
QImage asDocumentHoldsIt(const QImage& picture) {
  Surface surface;
  surface.setPicture(picture);
  return surface.image();
}

// The first pixel where two images differ, or "none".
std::string firstDifference(const QImage& a, const QImage& b) {
  // The loops run over the size of a, so a smaller b has to be turned away here. They also read
  // rows as 32-bit pixels, so callers must pass images of a 32-bit format.
  if (a.size() != b.size() || a.format() != b.format()) return "size or format";
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (ra[x] != rb[x])
        return QStringLiteral("(%1, %2): %3 against %4")
            .arg(x)
            .arg(y)
            .arg(ra[x], 8, 16)
            .arg(rb[x], 8, 16)
            .toStdString();
  }
  return "none";
}

// Taken by value because QBuffer needs an array it may change.
QImage readByQt(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  return reader.read();
}

PictureRead readByUs(QByteArray bytes, const ReadProgress& progress = {}) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return readPicture(buffer, {1000, 1000000}, progress);
}

// Every kind of PNG reads to the same pixels the general image loader gives,
// as the document holds them; and a transparent pixel stays transparent
// until the document composes it.
TEST(PngReader, EveryKindOfFileReadsAsTheImageLoaderReadsIt) {
  const PngKind kinds[] = {
      {"RGB", PNG_COLOR_TYPE_RGB, 8, false, false},
      {"RGB, interlaced", PNG_COLOR_TYPE_RGB, 8, true, false},
      {"RGB, a transparent colour", PNG_COLOR_TYPE_RGB, 8, false, true},
      {"RGB, 16 bits", PNG_COLOR_TYPE_RGB, 16, false, false},
      {"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},
      {"RGBA, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},
      {"RGBA, 16 bits", PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
      {"grey", PNG_COLOR_TYPE_GRAY, 8, false, false},
      {"grey, 1 bit", PNG_COLOR_TYPE_GRAY, 1, false, false},
      {"grey, 2 bits, a transparent grey", PNG_COLOR_TYPE_GRAY, 2, false, true},
      {"grey, 4 bits, interlaced", PNG_COLOR_TYPE_GRAY, 4, true, false},
      {"grey, 16 bits", PNG_COLOR_TYPE_GRAY, 16, false, false},
      {"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
      {"grey and alpha, 16 bits", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8, false, false},
      {"palette, 1 bit", PNG_COLOR_TYPE_PALETTE, 1, false, false},
      {"palette, 4 bits, transparent entries", PNG_COLOR_TYPE_PALETTE, 4, false, true},
      {"palette, 2 bits, interlaced", PNG_COLOR_TYPE_PALETTE, 2, true, false},
  };
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // At 7 pixels a row of 1, 2 or 4-bit samples ends inside a byte, so unused bits are covered
    // too. 7 x 5 is also large enough for each of the seven interlace passes to hold a pixel.
    const QByteArray file = makePng(kind, 7, 5);
    const QImage expected = readByQt(file);
    ASSERT_FALSE(expected.isNull());
    const PictureRead read = readByUs(file);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.type, PictureType::Png);
    EXPECT_EQ(read.picture.hasAlphaChannel(), expected.hasAlphaChannel());
    EXPECT_EQ(firstDifference(asDocumentHoldsIt(read.picture), asDocumentHoldsIt(expected)),
              "none");
    // Composing can hide a difference, since a fully transparent pixel shows the back colour
    // whatever its own colour is. So pictures with alpha are also compared uncomposed.
    if (expected.hasAlphaChannel())
      EXPECT_EQ(firstDifference(read.picture.convertToFormat(QImage::Format_ARGB32),
                                expected.convertToFormat(QImage::Format_ARGB32)),
                "none");
  }
}

QByteArray jpegOf(const QImage& image, bool progressive) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setProgressiveScanWrite(progressive);
  writer.write(image);
  return bytes;
}

// The large readers tell how far they are, row by row, up to every row; a
// progress that says stop at some row leaves no picture, only the reason.
TEST(PngReader, ProgressCountsTheRowsAndStoppingLeavesNothing) {
  QImage image(9, 600, QImage::Format_RGB32);
  image.fill(qRgb(40, 80, 120));
  const struct {
    const char* name;
    QByteArray file;
    qint64 rows;  // an interlaced picture's passes count each
  } files[] = {
      {"PNG", makePng({"", PNG_COLOR_TYPE_RGB, 8, false, false}, 9, 600), 600},
      {"interlaced PNG", makePng({"", PNG_COLOR_TYPE_RGB, 8, true, false}, 9, 600), 7 * 600},
      {"JPEG", jpegOf(image, false), 600},
      {"progressive JPEG", jpegOf(image, true), 600},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.name);
    qint64 last = 0;
    bool inOrder = true;
    // The count must rise on each call and the total must stay the same, but a call may cover
    // several rows. Returning true lets the reading go on.
    const PictureRead whole = readByUs(file.file, [&](qint64 done, qint64 all) {
      inOrder = inOrder && done > last && all == file.rows;
      last = done;
      return true;
    });
    ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(last, file.rows);

    // For 600 rows this stops at 1, 300 and 600. Stopping at the last row matters too: a picture
    // whose rows are all read is still dropped when the callback says stop.
    for (const qint64 stopAt : {qint64{1}, file.rows / 2, file.rows}) {
      const PictureRead stopped =
          readByUs(file.file, [&](qint64 done, qint64) { return done < stopAt; });
      EXPECT_TRUE(stopped.cancelled);
      EXPECT_FALSE(stopped.ok());
      EXPECT_TRUE(stopped.picture.isNull());
      EXPECT_TRUE(stopped.incomplete.isEmpty());
    }
  }
}

// A 16-bit picture with one transparent colour: the pixels of exactly that
// colour are transparent, the others opaque.
TEST(PngReader, SixteenBitTransparentColourIsTransparent) {
  const QByteArray file = makePng({"", PNG_COLOR_TYPE_RGB, 16, false, true}, 7, 5);
  const PictureRead read = readByUs(file);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  const QImage picture = read.picture.convertToFormat(QImage::Format_ARGB32);
  // makePng takes the first pixel's colour as the transparent one. The other two checks, the last
  // on the bottom right pixel, need the made-up samples to give those pixels a different colour.
  EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(1, 0)), 255);
  EXPECT_EQ(qAlpha(picture.pixel(6, 4)), 255);
}

}  // namespace
}  // namespace pm::test
