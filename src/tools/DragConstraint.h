#pragma once

#include <QPointF>
#include <optional>

#include "tools/DragKeys.h"

namespace pm {

struct AppState;
struct ToolEvent;

// The box a drag spans, in image pixels: from the press side (x1, y1) to
// the pointer side (x2, y2), a whole pixel. Either corner may lead.
struct DragBox {
  double x1;
  double y1;
  int x2;
  int y2;
};

// The one rule for every tool that drags out a box. With no key held it is
// the drag itself, from the exact press position to the pointer's pixel.
// With a key held both corners are whole pixels, measured from the press's
// pixel, so the band and the shape drawn from it agree to the pixel:
// - square: both sides take the larger of the two drag lengths, each
//   towards the pointer;
// - from the centre: the box reaches as far on the far side of the press
//   pixel as on the pointer's side.
DragBox constrainBox(double pressX, double pressY, int X, int Y, DragKeys keys);

// The point where a line from (fromX, fromY) towards (toX, toY) ends when
// turned to the nearest multiple of 15 degrees: the pointer's projection on
// that direction. Lines along the axes and the diagonals are exact.
QPointF snapLine(double fromX, double fromY, double toX, double toY);

// A tool's drag under the keys the context reports: the box from the
// press (the image's current point) to the pointer.
DragBox dragBox(const ToolEvent& event);

// The pen's straight line under Shift: from the press's pixel to the whole
// pixel nearest the turned end.
struct PixelLine {
  QPoint from;
  QPoint to;
};
PixelLine snappedPixelLine(double pressX, double pressY, int X, int Y);

// How the current tool shapes its drag under the keys: the two ends the
// position and size labels show (press side, pointer side), in image
// pixels. Nothing when the tool does not shape its drag, or no key that
// shapes it is held.
struct ShapedDrag {
  QPointF from;
  QPointF to;
};
std::optional<ShapedDrag> shapedDrag(const AppState& settings, DragKeys keys, double pressX,
                                     double pressY, int X, int Y);

// Whether the current tool's drag follows the drag keys at all: a key
// pressed or released mid-drag shows the drag again at once.
bool followsDragKeys(const AppState& settings);

}  // namespace pm
