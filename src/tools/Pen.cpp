// The pen: freehand strokes that follow the pointer, or straight lines from
// the press point to the release point with a rubber band in between (turned
// to the nearest 15 degrees while Shift is held). While a selection floats
// the pen draws into the selection's own pixels.

#include <QRect>
#include <algorithm>
#include <cmath>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/FollowLine.h"
#include "platform/Rounding.h"
#include "platform/Spans.h"
#include "tools/AppState.h"
#include "tools/DispatchTool.h"
#include "tools/DragConstraint.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kFreehand = 0;
constexpr int kStraightLine = 1;
constexpr int kPenWidthSelector = 4;

void applyPenWidth(const ToolEvent& e, Surface& buffer) {
  Document& document = e.document;
  const double width = e.context.settings().SelectorValue[kPenWidthSelector].Value;
  buffer.DrawWidth = toInt16(width);
  document.BufferSelected.DrawWidth = toInt16(width);
}

// Whether the pointer has left the pixel of the last drawn point, judged from
// the image's current point even while the selection is drawn on: at the
// press that point is the exact press position, within half a pixel of
// (X, Y), so a click never counts as a move.
bool pointerMoved(const Surface& buffer, std::int16_t X, std::int16_t Y) {
  const auto cx = static_cast<float>(buffer.CurrentX);
  const auto cy = static_cast<float>(buffer.CurrentY);
  return cx > X + 0.5f || cx < X - 0.5f || cy > Y + 0.5f || cy < Y - 0.5f;
}

// The pixels of a surface that a line or dot of its pen between two points
// can touch: the pen reaches half its width beyond the rounded points.
QRect penFootprint(const Surface& s, double x1, double y1, double x2, double y2) {
  const int reach = std::max(1, s.DrawWidth) / 2 + 1;
  const QPoint from(spans::toPixel(std::min(x1, x2)), spans::toPixel(std::min(y1, y2)));
  const QPoint to(spans::toPixel(std::max(x1, x2)), spans::toPixel(std::max(y1, y2)));
  return QRect(from, to).adjusted(-reach, -reach, reach, reach);
}

// The image pixels that show a rectangle of the floating selection.
QRect onImage(const Document& document, const QRect& r) {
  return r.translated(selectionOrigin(document));
}

// Lines and dots land on the image, or on the floating selection at the
// same place relative to it. Each returns the image pixels it may have
// changed.
QRect drawSegment(const ToolEvent& e, double fromX, double fromY) {
  Document& document = e.document;
  if (document.SelectArea.Visible) {
    Surface& selection = document.BufferSelected;
    const QPoint origin = selectionOrigin(document);
    const double x1 = selection.CurrentX, y1 = selection.CurrentY;
    const double x2 = e.X - origin.x(), y2 = e.Y - origin.y();
    selection.LineTo(x2, y2);
    return onImage(document, penFootprint(selection, x1, y1, x2, y2));
  }
  e.surface.Line(fromX, fromY, e.X, e.Y);
  return penFootprint(e.surface, fromX, fromY, e.X, e.Y);
}

QRect drawDot(const ToolEvent& e) {
  Document& document = e.document;
  if (document.SelectArea.Visible) {
    Surface& selection = document.BufferSelected;
    const QPoint origin = selectionOrigin(document);
    const double x = e.X - origin.x(), y = e.Y - origin.y();
    selection.PSet(x, y);
    return onImage(document, penFootprint(selection, x, y, x, y));
  }
  e.surface.PSet(e.X, e.Y);
  return penFootprint(e.surface, e.X, e.Y, e.X, e.Y);
}

void freehand(const ToolEvent& e) {
  applyPenWidth(e, e.surface);
  QRect drawn;
  if (pointerMoved(e.surface, e.X, e.Y))
    drawn = drawSegment(e, e.surface.CurrentX, e.surface.CurrentY);
  else if (e.pressed)
    drawn = drawDot(e);
  RefreshView(e.document, e.surface, e.X, e.Y, e.zoom, drawn);
}

// The straight line under Shift, turned to the nearest 15 degrees: whole
// pixels from the press's pixel, a dot where the turned end is that pixel.
QRect drawSnappedLine(const ToolEvent& e, const PixelLine& line) {
  Document& document = e.document;
  const bool onSelection = document.SelectArea.Visible;
  Surface& target = onSelection ? document.BufferSelected : e.surface;
  const QPoint origin = onSelection ? selectionOrigin(document) : QPoint(0, 0);
  const QPoint from = line.from - origin, to = line.to - origin;
  if (from == to)
    target.PSet(to.x(), to.y());
  else
    target.Line(from.x(), from.y(), to.x(), to.y());
  return penFootprint(target, from.x(), from.y(), to.x(), to.y()).translated(origin);
}

void straightLine(const ToolEvent& e) {
  Document& document = e.document;
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  const bool snapped = e.context.dragKeys().square;
  const PixelLine line = snappedPixelLine(cx, cy, e.X, e.Y);
  if (e.pressed) {
    // Nothing is drawn during the drag, so the current point is still the
    // press position.
    const double k = e.zoom / 100;
    LineOverlay& band = e.context.overlays().FollowLine;
    if (snapped)
      showFollowLine(e.context.canvas(), band, line.from.x() * k, line.from.y() * k,
                     line.to.x() * k, line.to.y() * k);
    else
      showFollowLine(e.context.canvas(), band, cx * k, cy * k, e.X * k, e.Y * k);
    return;
  }
  hideFollowLine(e.context.canvas(), e.context.overlays().FollowLine);
  applyPenWidth(e, e.surface);
  QRect drawn;
  if (snapped)
    drawn = drawSnappedLine(e, line);
  else
    drawn = pointerMoved(e.surface, e.X, e.Y) ? drawSegment(e, cx, cy) : drawDot(e);
  RefreshView(document, e.surface, e.X, e.Y, e.zoom, drawn);
}

}  // namespace

// A straight line left half-made draws nothing; only its band goes.
void penDragEnd(ToolContext& context) {
  hideFollowLine(context.canvas(), context.overlays().FollowLine);
}

void penBranch(const ToolEvent& e) {
  switch (e.context.settings().PenStyle) {
    case kFreehand:
      freehand(e);
      break;
    case kStraightLine:
      straightLine(e);
      break;
    default:
      break;  // no other style draws
  }
}

}  // namespace pm
