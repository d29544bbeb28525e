#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>

namespace pm {

// The sizes a GIF decodes to, read from its first bytes without decoding:
// its logical screen (the picture's size, unless it is 0 x 0) and the extent
// of its first frame (left + width, top + height), where those bytes reach
// the frame's descriptor.
struct GifExtent {
  QSize screen;
  std::optional<QSize> firstFrame;
};
std::optional<GifExtent> gifExtent(const QByteArray& firstBytes);

}  // namespace pm
