/*
 * Turns the leading bytes of a bitmap file into a BitmapFormat, or into a reason for refusing it.
 * Size, depth and compression are checked first, because the masks, palette and pixel offset are
 * worked out from them. A running position starts after the info header and moves past any
 * separate masks, which gives the start of the palette, or of the pixels when there is none. Each
 * field is read only after a check that enough bytes are there.
 */
#include "platform/BitmapHeader.h"

#include <QCoreApplication>
#include <QtEndian>
#include <limits>

#include "platform/PictureReasons.h"

namespace pm {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kCoreHeaderBytes = 12;
constexpr int kInfoHeaderBytes = 40;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kFields = 3, kAlphaFields = 6 };

QString nonsense(const QString& what) {
  return QCoreApplication::translate("PictureReasons", "The bitmap's header makes no sense: %1.")
      .arg(what);
}

QString unsupported(const QString& what) {
  return QCoreApplication::translate("PictureReasons",
                                     "The bitmap is of a kind this program does not read: %1.")
      .arg(what);
}

// Run-length coding fixes the index width, and bit fields need pixels of 16 or 32 bits.
bool validCoding(int bits, std::uint32_t compression) {
  switch (compression) {
    case kRgb:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
      return bits == 8;
    case kRle4:
      return bits == 4;
    case kFields:
    case kAlphaFields:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

}  // namespace

BitmapHeaderRead parseBitmapHeaders(const uchar* b, qsizetype length) {
  BitmapHeaderRead read;
  BitmapFormat& f = read.format;
  const auto u32 = [&](qsizetype at) { return qFromLittleEndian<std::uint32_t>(b + at); };
  const auto u16 = [&](qsizetype at) { return qFromLittleEndian<std::uint16_t>(b + at); };
  // Returns the format as filled in so far, so callers must look at the error before using it.
  const auto fail = [&](QString reason) {
    read.error = std::move(reason);
    return read;
  };

  // The four bytes past the file header hold the info header's own length, which decides how the
  // rest is read.
  if (length < kFileHeaderBytes + 4) return fail(damagedReason());
  const std::uint32_t infoBytes = u32(kFileHeaderBytes);
  const bool core = infoBytes == kCoreHeaderBytes;
  if (!core && infoBytes < kInfoHeaderBytes)
    return fail(unsupported(
        QCoreApplication::translate("PictureReasons", "a %1-byte info header").arg(infoBytes)));
  if (length < kFileHeaderBytes + (core ? kCoreHeaderBytes : kInfoHeaderBytes))
    return fail(damagedReason());

  f.dataOffset = u32(10);
  qint64 width = 0, height = 0;
  std::uint32_t compression = kRgb, coloursUsed = 0;
  // The short header has unsigned 16-bit sizes and no compression field, so such a bitmap is never
  // top-down and counts as uncompressed.
  if (core) {
    width = u16(18);
    height = u16(20);
    f.bitsPerPixel = u16(24);
  } else {
    // The sizes are signed here: a negative height means the rows run from the top down.
    width = static_cast<std::int32_t>(u32(18));
    height = static_cast<std::int32_t>(u32(22));
    f.bitsPerPixel = u16(28);
    compression = u32(30);
    coloursUsed = u32(46);
  }
  // Tested ahead of validCoding, which would turn these down as nonsense instead of as
  // unsupported.
  if (compression == 4 || compression == 5)
    return fail(unsupported(
        QCoreApplication::translate("PictureReasons", "it holds a compressed photograph inside")));
  if (!validCoding(f.bitsPerPixel, compression))
    return fail(nonsense(
        QCoreApplication::translate("PictureReasons", "%1 bits a pixel with compression %2")
            .arg(f.bitsPerPixel)
            .arg(compression)));
  f.topDown = height < 0;
  // Negating in 64 bits is well defined even for -2147483648; the result, 2147483648, is then
  // refused below as too large for an int.
  if (f.topDown) height = -height;
  if (width <= 0 || height <= 0 || height > std::numeric_limits<int>::max())
    return fail(
        nonsense(QCoreApplication::translate("PictureReasons", "a picture of %1 x %2 pixels")
                     .arg(width)
                     .arg(height)));
  f.size = QSize(static_cast<int>(width), static_cast<int>(height));
  f.coding = compression == kRle8   ? BitmapFormat::Coding::Rle8
             : compression == kRle4 ? BitmapFormat::Coding::Rle4
             : compression == kRgb  ? BitmapFormat::Coding::Plain
                                    : BitmapFormat::Coding::BitFields;

  // Longer headers than any known one are read as far as their known fields.
  qint64 at = qint64{kFileHeaderBytes} + infoBytes;
  if (f.coding == BitmapFormat::Coding::BitFields) {
    // The masks follow a 40-byte header and are the first fields of the
    // longer ones; an alpha mask exists from the 56-byte header on.
    const bool follow = infoBytes < 52;
    const qsizetype masksAt = kFileHeaderBytes + kInfoHeaderBytes;
    const int count = follow ? (compression == kAlphaFields ? 4 : 3) : (infoBytes >= 56 ? 4 : 3);
    // Bit fields are never reached with the short header, so the masks start at byte 54 in both
    // layouts.
    if (length < masksAt + 4 * count) return fail(damagedReason());
    for (int i = 0; i < count; ++i) f.masks[static_cast<size_t>(i)] = u32(masksAt + 4 * i);
    // Separate masks push the palette or pixels on by 12 or 16 bytes; masks inside a longer header
    // are already counted in its length.
    if (follow) at += 4 * count;
  } else if (f.bitsPerPixel == 16) {
    // Five bits a channel with the top bit unused, the layout of 16-bit pixels that bring no
    // masks.
    f.masks = {0x7c00, 0x03e0, 0x001f, 0};
  } else if (f.bitsPerPixel == 32) {
    f.masks = {0xff0000, 0x00ff00, 0x0000ff, 0};
  }

  f.palette.fill(qRgb(0, 0, 0));
  if (f.bitsPerPixel <= 8) {
    const qint64 full = qint64{1} << f.bitsPerPixel;
    // Zero, or a number beyond what the depth can index, means a full palette: 16 entries at 4
    // bits. With pixels at byte 94 and the palette at 54, the next limit leaves (94 - 54) / 4 = 10
    // four-byte entries.
    qint64 count = coloursUsed > 0 && coloursUsed < full ? coloursUsed : full;
    const int entryBytes = core ? 3 : 4;
    // A palette ends where the pixels begin, however many colours it claims.
    if (f.dataOffset > at) count = std::min<qint64>(count, (f.dataOffset - at) / entryBytes);
    // A header longer than the bytes at hand makes the difference negative, which counts as no
    // entries.
    count = std::max<qint64>(0, std::min<qint64>(count, (length - at) / entryBytes));
    for (qint64 i = 0; i < count; ++i) {
      const uchar* e = b + at + i * entryBytes;
      f.palette[static_cast<size_t>(i)] = qRgb(e[2], e[1], e[0]);
    }
    // An offset of zero is taken to mean that the pixels follow the palette directly.
    if (f.dataOffset == 0) f.dataOffset = at + count * entryBytes;
  } else if (f.dataOffset == 0) {
    f.dataOffset = at;
  }
  if (f.dataOffset < kFileHeaderBytes + (core ? kCoreHeaderBytes : kInfoHeaderBytes))
    return fail(nonsense(
        QCoreApplication::translate("PictureReasons", "the pixels start inside the headers")));
  return read;
}

}  // namespace pm
