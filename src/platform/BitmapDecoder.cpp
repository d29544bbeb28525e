#include "platform/BitmapDecoder.h"

#include "platform/BitmapHeader.h"
#include "platform/BlockReader.h"
#include "platform/ChannelWidening.h"
#include "platform/PictureReasons.h"
#include "platform/PixelStore.h"

namespace pm {

namespace {

// Storage row `row` (in file order) as a line of the picture.
QRgb* pictureRow(QImage& picture, const BitmapFormat& f, int row) {
  const int y = f.topDown ? row : f.size.height() - 1 - row;
  return reinterpret_cast<QRgb*>(picture.scanLine(y));
}

// Turns one stored row into 32-bit pixels.
class RowConverter {
 public:
  explicit RowConverter(const BitmapFormat& f)
      : f_(f), red_(f.masks[0]), green_(f.masks[1]), blue_(f.masks[2]), alpha_(f.masks[3]) {}

  void operator()(const uchar* in, QRgb* out, int width) const {
    switch (f_.bitsPerPixel) {
      case 1:
      case 4:
      case 8:
        return indexed(in, out, width);
      case 24:
        for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[2], in[1], in[0]);
        return;
      case 16:
        for (int x = 0; x < width; ++x, in += 2) out[x] = packed(in[0] | in[1] << 8);
        return;
      default:
        if (plain32()) {
          for (int x = 0; x < width; ++x, in += 4)
            out[x] = 0xff000000u | in[2] << 16 | in[1] << 8 | in[0];
        } else {
          for (int x = 0; x < width; ++x, in += 4)
            out[x] = packed(in[0] | in[1] << 8 | in[2] << 16 | std::uint32_t{in[3]} << 24);
        }
    }
  }

 private:
  bool plain32() const {
    return f_.masks[0] == 0xff0000 && f_.masks[1] == 0xff00 && f_.masks[2] == 0xff &&
           f_.masks[3] == 0;
  }

  QRgb packed(std::uint32_t p) const {
    return qRgba(red_(p), green_(p), blue_(p), f_.masks[3] ? alpha_(p) : 255);
  }

  // Indices are packed from the highest bits of each byte down.
  void indexed(const uchar* in, QRgb* out, int width) const {
    const int bits = f_.bitsPerPixel;
    const int perByte = 8 / bits;
    const unsigned mask = (1u << bits) - 1;
    for (int x = 0; x < width; ++x) {
      const int shift = 8 - bits * (x % perByte + 1);
      out[x] = f_.palette[(in[x / perByte] >> shift) & mask];
    }
  }

  const BitmapFormat& f_;
  ChannelWidening red_, green_, blue_, alpha_;
};

// The bytes of plain rows that a whole file holds at the least.
qint64 plainRowsBytes(const BitmapFormat& f) {
  const qint64 rowBits = qint64{f.size.width()} * f.bitsPerPixel;
  const qint64 stride = (rowBits + 31) / 32 * 4;
  return stride * (f.size.height() - 1) + (rowBits + 7) / 8;
}

bool decodeRows(BlockReader& in, const BitmapFormat& f, QImage& picture) {
  const RowConverter convert(f);
  const qint64 rowBits = qint64{f.size.width()} * f.bitsPerPixel;
  const auto stride = static_cast<qsizetype>((rowBits + 31) / 32 * 4);
  const auto rowBytes = static_cast<qsizetype>((rowBits + 7) / 8);
  for (int row = 0; row < f.size.height(); ++row) {
    // Some writers leave out the padding of the last row; that loses nothing.
    const qsizetype got = in.ready(stride);
    if (got < rowBytes) return false;
    convert(in.data(), pictureRow(picture, f, row), f.size.width());
    in.skip(got);
  }
  return true;
}

// Run-length-coded rows: runs of one index, literal runs, and escapes for
// the end of a line, the end of the picture and a jump ahead. Pixels outside
// the picture are dropped.
bool decodeRuns(BlockReader& in, const BitmapFormat& f, QImage& picture) {
  const int width = f.size.width(), height = f.size.height();
  const bool nibbles = f.coding == BitmapFormat::Coding::Rle4;
  picture.fill(f.palette[0]);  // what the runs skip
  int x = 0, row = 0;
  QRgb* line = pictureRow(picture, f, 0);
  const auto put = [&](int index) {
    if (x < width) line[x++] = f.palette[static_cast<size_t>(index)];
  };
  const auto nextRow = [&](int rows) {
    row += rows;
    if (row < height) line = pictureRow(picture, f, row);
    return row < height;
  };
  for (;;) {
    const int count = in.byte(), value = in.byte();
    // A stream cut short is whole only if its last row was complete.
    if (value < 0) return row >= height || (row == height - 1 && x >= width);
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(nibbles ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
      continue;
    }
    if (value == 0) {
      x = 0;
      if (!nextRow(1)) return true;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      const int dx = in.byte(), dy = in.byte();
      if (dy < 0) return false;
      x = std::min(x + dx, width);
      if (dy > 0 && !nextRow(dy)) return true;
    } else {
      const int bytes = nibbles ? (value + 1) / 2 : value;
      for (int i = 0; i < bytes; ++i) {
        const int b = in.byte();
        if (b < 0) return false;
        if (nibbles) {
          put(b >> 4);
          if (2 * i + 1 < value) put(b & 15);
        } else {
          put(b);
        }
      }
      if (bytes % 2 == 1 && in.byte() < 0) return false;  // literal runs keep 16-bit alignment
    }
  }
}

// See the header: alpha that is not in use is dropped.
void settleAlpha(QImage& picture) {
  bool allClear = true, allOpaque = true;
  for (int y = 0; y < picture.height() && (allClear || allOpaque); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int a = qAlpha(row[x]);
      allClear = allClear && a == 0;
      allOpaque = allOpaque && a == 255;
    }
  }
  if (!allClear && !allOpaque) return;
  if (allClear) {
    for (int y = 0; y < picture.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) row[x] |= 0xff000000u;
    }
  }
  picture.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace

bool looksLikeBitmap(const QByteArray& firstBytes) { return firstBytes.startsWith("BM"); }

PictureRead decodeBitmap(QIODevice& device, PictureLimits limits) {
  const qint64 fileBytes = device.isSequential() ? -1 : device.size() - device.pos();
  BlockReader in(device);
  const qsizetype got = in.ready(kBitmapHeadersMaxBytes);
  const BitmapHeaderRead header = parseBitmapHeaders(in.data(), got);
  if (!header.error.isEmpty()) return {{}, header.error};
  const BitmapFormat& f = header.format;
  if (QString problem = sizeProblem(f.size, limits); !problem.isEmpty()) return {{}, problem};
  const bool runs =
      f.coding == BitmapFormat::Coding::Rle8 || f.coding == BitmapFormat::Coding::Rle4;
  // Plain rows take their full length each but for the last one's padding,
  // so a file cut short is known before its store is made; runs may skip to
  // the end in two bytes, so only memory bounds those.
  if (!runs && fileBytes >= 0 && fileBytes < f.dataOffset + plainRowsBytes(f))
    return {{}, damagedReason()};
  if (!in.skip(f.dataOffset)) return {{}, damagedReason()};

  const bool alpha = f.masks[3] != 0;
  QImage picture = allocatePixels(f.size.width(), f.size.height(),
                                  alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (picture.isNull()) return {{}, notEnoughMemoryReason(f.size)};
  if (!(runs ? decodeRuns(in, f, picture) : decodeRows(in, f, picture)))
    return {{}, damagedReason()};
  if (alpha) settleAlpha(picture);
  return {std::move(picture), {}};
}

}  // namespace pm
