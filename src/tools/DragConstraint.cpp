/*
 * Bends a raw drag, from the exact press position to the pointer's pixel, into the shape the held
 * keys ask for. Boxes go through constrainBox and lines through snapLine; shapedDrag chooses
 * between them from the current tool and the keys. No state is kept between calls, so each one
 * starts again from the press point. dragBox reads that point from the surface's current point,
 * which must therefore still hold the press position.
 */
#include "tools/DragConstraint.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/Rounding.h"
#include "platform/Surface.h"
#include "tools/AppState.h"
#include "tools/ToolContext.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

constexpr int kStepsPerTurn = 24;  // 15 degrees each
constexpr int kStepsPerEighth = 3;
constexpr int kStraightLinePen = 1;

// The unit direction of step n (counter-clockwise from the right, up being
// positive y), exact where it falls on an axis or a diagonal: a line along
// one must not lean by the last bit of a sine.
QPointF stepDirection(int step) {
  const double radians = step * 2 * std::numbers::pi / kStepsPerTurn;
  double c = std::cos(radians), s = std::sin(radians);
  // Steps 0, 6, 12 and 18 lie on the axes, where a cosine of about 6e-17 rounds to 0.
  if (step % (2 * kStepsPerEighth) == 0) {
    c = std::round(c);
    s = std::round(s);
  } else if (step % kStepsPerEighth == 0) {
    // The sign keeps the quadrant: step 9, 135 degrees, gives a negative c and a positive s.
    c = std::copysign(M_SQRT1_2, c);
    s = std::copysign(M_SQRT1_2, s);
  }
  return {c, s};
}

bool isBoxTool(int tool) {
  return tool == kRectangleTool || tool == kCircleTool || tool == kCropTool ||
         tool == kSelectAreaTool;
}

bool isStraightPen(const AppState& settings) {
  return settings.CurrentTool == kPenTool && settings.PenStyle == kStraightLinePen;
}

}  // namespace

DragBox constrainBox(double pressX, double pressY, int X, int Y, DragKeys keys) {
  if (!keys.square && !keys.fromCentre) return {pressX, pressY, X, Y};
  const int px = roundToInt(pressX), py = roundToInt(pressY);
  int dx = X - px, dy = Y - py;
  if (keys.square) {
    const int side = std::max(std::abs(dx), std::abs(dy));
    // From (10, 10) to (4, 13), dx = -6 and dy = 3 become -6 and 6, so the box ends at (4, 16). A
    // zero length counts as positive.
    dx = dx < 0 ? -side : side;
    dy = dy < 0 ? -side : side;
  }
  const double x1 = keys.fromCentre ? px - dx : px;
  const double y1 = keys.fromCentre ? py - dy : py;
  return {x1, y1, px + dx, py + dy};
}

QPointF snapLine(double fromX, double fromY, double toX, double toY) {
  // Image rows grow downwards, so the vertical difference is flipped here and flipped back in the
  // result.
  const double dx = toX - fromX, up = fromY - toY;
  if (dx == 0 && up == 0) return {toX, toY};
  const long nearest = std::lround(std::atan2(up, dx) / (2 * std::numbers::pi) * kStepsPerTurn);
  // atan2 gives -12 to 12 steps; the second modulo brings negatives into 0 to 23, so -6 becomes
  // 18.
  const int step = static_cast<int>((nearest % kStepsPerTurn + kStepsPerTurn) % kStepsPerTurn);
  const QPointF direction = stepDirection(step);
  // A drag 10 right and 3 up is at 16.7 degrees and takes step 1; its projection is about 10.44,
  // ending about 10.08 right and 2.70 up.
  const double along = std::max(0.0, dx * direction.x() + up * direction.y());
  return {fromX + along * direction.x(), fromY - along * direction.y()};
}

DragBox dragBox(const ToolEvent& e) {
  return constrainBox(e.surface.CurrentX, e.surface.CurrentY, e.X, e.Y, e.context.dragKeys());
}

PixelLine snappedPixelLine(double pressX, double pressY, int X, int Y) {
  const QPoint from(roundToInt(pressX), roundToInt(pressY));
  const QPointF end = snapLine(from.x(), from.y(), X, Y);
  // Whole pixels as far from the start on either axis where the line runs
  // along a diagonal: the rounding is the same both ways.
  const QPoint offset(roundToInt(end.x() - from.x()), roundToInt(end.y() - from.y()));
  return {from, from + offset};
}

std::optional<ShapedDrag> shapedDrag(const AppState& settings, DragKeys keys, double pressX,
                                     double pressY, int X, int Y) {
  if (isBoxTool(settings.CurrentTool) && (keys.square || keys.fromCentre)) {
    const DragBox box = constrainBox(pressX, pressY, X, Y, keys);
    return ShapedDrag{{box.x1, box.y1}, {static_cast<double>(box.x2), static_cast<double>(box.y2)}};
  }
  // The centre key alone shapes only boxes; lines need Shift.
  if (!keys.square) return std::nullopt;
  if (isStraightPen(settings)) {
    const PixelLine line = snappedPixelLine(pressX, pressY, X, Y);
    return ShapedDrag{line.from, line.to};
  }
  if (settings.CurrentTool == kGradientTool)
    return ShapedDrag{{pressX, pressY}, snapLine(pressX, pressY, X, Y)};
  return std::nullopt;
}

// Looks at the tool alone, not the keys, and must cover the same tools as shapedDrag.
bool followsDragKeys(const AppState& settings) {
  return isBoxTool(settings.CurrentTool) || isStraightPen(settings) ||
         settings.CurrentTool == kGradientTool;
}

}  // namespace pm
