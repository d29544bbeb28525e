/*
 * Walks the blocks by offset up to the first image descriptor; once the 13 screen bytes are there,
 * data that runs out merely leaves firstFrame empty.
 */
#include "platform/GifExtent.h"

namespace pm {

std::optional<GifExtent> gifExtent(const QByteArray& b) {
  const auto byte = [&](qsizetype at) { return static_cast<uchar>(b[at]); };
  const auto u16 = [&](qsizetype at) { return byte(at) | byte(at + 1) << 8; };
  constexpr qsizetype kScreenEnd = 13;
  if (b.size() < kScreenEnd || !b.startsWith("GIF")) return std::nullopt;
  GifExtent extent{QSize(u16(6), u16(8)), std::nullopt};
  qsizetype at = kScreenEnd;
  // Low bits of 7 give 3 << 8 = 768 bytes, 256 colours of three bytes.
  if (byte(10) & 0x80) at += 3 << ((byte(10) & 7) + 1);  // the global colour table
  // Extensions (comments, frame controls, ...) may come before the first frame.
  while (at < b.size()) {
    const uchar block = byte(at);
    if (block == ',') {
      // The furthest byte read below is at + 8.
      if (at + 9 > b.size()) break;
      extent.firstFrame = QSize(u16(at + 1) + u16(at + 5), u16(at + 3) + u16(at + 7));
      break;
    }
    if (block != '!' || at + 2 > b.size()) break;
    at += 2;
    while (at < b.size() && byte(at) != 0) at += byte(at) + 1;
    ++at;
  }
  return extent;
}

}  // namespace pm
