#pragma once

#include <QRgb>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

namespace pm {

// How a bitmap file stores its pixels, as its headers say.
struct BitmapFormat {
  enum class Coding { Plain, Rle8, Rle4, BitFields };

  QSize size;  // the height is positive even where rows run top-down
  bool topDown = false;
  int bitsPerPixel = 0;
  Coding coding = Coding::Plain;
  // Red, green, blue and alpha masks of 16- and 32-bit pixels; an alpha mask
  // of 0 means the pixels are opaque.
  std::array<std::uint32_t, 4> masks{};
  // Colours by palette index; entries the file leaves out are black.
  std::array<QRgb, 256> palette{};
  qint64 dataOffset = 0;  // from the start of the file
};

// The file header, info header, masks and palette: as many bytes as a bitmap
// can have before its pixels.
constexpr qsizetype kBitmapHeadersMaxBytes = 14 + 124 + 16 + 256 * 4;

// Reads the headers from the first `length` bytes of the file. A header that
// makes no sense, or a kind of bitmap this program does not read, leaves
// `error` set to the reason; headers cut short are the damaged-file reason.
struct BitmapHeaderRead {
  BitmapFormat format;
  QString error;
};
BitmapHeaderRead parseBitmapHeaders(const uchar* bytes, qsizetype length);

}  // namespace pm
