/*
 * Finds how a stored picture must be turned from its EXIF block, then turns it. exifOrientation
 * parses the block into a number from 1 to 8. turnFor translates that number into a mirror, a flip
 * and a quarter turn, and both uprightSize and turnedUpright follow it, so a size worked out
 * beforehand matches the turned picture.
 */
#include "platform/PictureOrientation.h"

#include <QTransform>

namespace pm {

namespace {

struct Turn {
  bool mirror = false;   // left to right
  bool flip = false;     // top to bottom
  bool quarter = false;  // then a quarter turn clockwise
};

// Mirror and flip together make a half turn, so 8 becomes 180 + 90 = 270 degrees clockwise. For 5,
// a flip and then a quarter turn swap rows with columns.
Turn turnFor(int orientation) {
  switch (orientation) {
    case 2:
      return {true, false, false};
    case 3:
      return {true, true, false};
    case 4:
      return {false, true, false};
    case 5:
      return {false, true, true};
    case 6:
      return {false, false, true};
    case 7:
      return {true, false, true};
    case 8:
      return {true, true, true};
    default:
      return {};
  }
}

}  // namespace

int exifOrientation(const QByteArray& app1) {
  // "Exif\0\0", then a TIFF header: byte order, 42, the offset of the first
  // directory; each entry of 12 bytes is tag, type, count, value.
  constexpr qsizetype kTiff = 6;
  if (app1.size() < kTiff + 8 || !app1.startsWith(QByteArray("Exif\0\0", 6))) return 1;
  const bool little = app1.at(kTiff) == 'I' && app1.at(kTiff + 1) == 'I';
  const bool big = app1.at(kTiff) == 'M' && app1.at(kTiff + 1) == 'M';
  if (!little && !big) return 1;
  const auto byteAt = [&](qsizetype at) {
    return static_cast<quint32>(static_cast<uchar>(app1[at]));
  };
  const auto u16 = [&](qsizetype at) -> quint32 {
    return little ? byteAt(at) | byteAt(at + 1) << 8 : byteAt(at) << 8 | byteAt(at + 1);
  };
  const auto u32 = [&](qsizetype at) -> quint32 {
    return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
  };
  const qsizetype tiffBytes = app1.size() - kTiff;
  const quint32 directory = u32(kTiff + 4);
  // Offsets count from the TIFF header, and the two bytes of the entry count must still fit. The
  // size test above keeps the subtraction from going negative.
  if (directory > static_cast<quint32>(tiffBytes - 2)) return 1;
  const quint32 entries = u16(kTiff + directory);
  for (quint32 i = 0; i < entries; ++i) {
    // Worked out in 64 bits, so a large offset cannot wrap past the bounds test below.
    const qint64 entry = qint64{directory} + 2 + qint64{i} * 12;
    if (entry + 12 > tiffBytes) return 1;
    constexpr quint32 kOrientationTag = 0x0112, kShortType = 3;
    if (u16(kTiff + entry) != kOrientationTag) continue;
    if (u16(kTiff + entry + 2) != kShortType) return 1;
    // A short sits in the first two of the four value bytes, in either byte order.
    const quint32 value = u16(kTiff + entry + 8);
    return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
  }
  return 1;
}

QSize uprightSize(QSize stored, int orientation) {
  return turnFor(orientation).quarter ? stored.transposed() : stored;
}

QImage turnedUpright(QImage stored, int orientation) {
  const Turn turn = turnFor(orientation);
  if (turn.mirror || turn.flip) stored = std::move(stored).mirrored(turn.mirror, turn.flip);
  if (turn.quarter) stored = stored.transformed(QTransform().rotate(90));
  return stored;
}

}  // namespace pm
