#pragma once

#include <QIODevice>
#include <QSize>
#include <optional>

namespace pm {

// How much of a GIF's first frame, the picture the program opens, its file
// holds: found by walking its blocks and counting what its codes stand for,
// without making a pixel.
struct GifFrameData {
  QSize size;               // the frame's own width and height
  bool interlaced = false;  // rows stored in four passes, not top to bottom
  qint64 pixels = 0;        // how many pixels its codes give, at most all
  bool cutShort = false;    // the file ends before the frame's data does
};

// Reads `device` from its current position up to the end of the first
// frame's data. Nothing when the bytes are no GIF whose first frame starts
// before the file ends.
std::optional<GifFrameData> gifFirstFrameData(QIODevice& device);

}  // namespace pm
