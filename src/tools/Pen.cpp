// The pen: freehand strokes that follow the pointer, or straight lines from
// the press point to the release point with a rubber band in between. While
// a selection floats the pen draws into the selection's own pixels.

#include <QRect>
#include <algorithm>
#include <cmath>

#include "shell/CanvasView.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/DispatchTool.h"
#include "tools/ToolBranches.h"

namespace pm {

namespace {

constexpr int kFreehand = 0;
constexpr int kStraightLine = 1;
constexpr int kPenWidthSelector = 4;

void applyPenWidth(frmPaint& document, Surface& buffer) {
  const double width = document.main().state().SelectorValue[kPenWidthSelector].Value;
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

// The canvas rectangle (widget pixels, frame included) the rubber band covers.
QRect bandArea(const LineOverlay& band) {
  const auto lo = [](double a, double b) { return static_cast<int>(std::floor(std::min(a, b))); };
  const auto hi = [](double a, double b) { return static_cast<int>(std::ceil(std::max(a, b))); };
  return QRect(QPoint(lo(band.X1, band.X2), lo(band.Y1, band.Y2)),
               QPoint(hi(band.X1, band.X2), hi(band.Y1, band.Y2)))
      .adjusted(0, 0, 3, 3);
}

// Lines and dots land on the image, or on the floating selection at the
// same place relative to it.
void drawSegment(const ToolEvent& e, double fromX, double fromY) {
  frmPaint& document = e.document;
  if (document.SelectArea.Visible) {
    Surface& selection = document.BufferSelected;
    selection.LineTo(e.X - selection.Left, e.Y - selection.Top);
  } else {
    e.surface.Line(fromX, fromY, e.X, e.Y);
  }
}

void drawDot(const ToolEvent& e) {
  frmPaint& document = e.document;
  if (document.SelectArea.Visible) {
    Surface& selection = document.BufferSelected;
    selection.PSet(e.X - selection.Left, e.Y - selection.Top);
  } else {
    e.surface.PSet(e.X, e.Y);
  }
}

void freehand(const ToolEvent& e) {
  applyPenWidth(e.document, e.surface);
  if (pointerMoved(e.surface, e.X, e.Y))
    drawSegment(e, e.surface.CurrentX, e.surface.CurrentY);
  else if (e.pressed)
    drawDot(e);
  RefreshView(e.document, e.surface, e.X, e.Y, e.zoom);
}

void straightLine(const ToolEvent& e) {
  frmPaint& document = e.document;
  LineOverlay& band = document.FollowLine;
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  if (e.pressed) {
    // Nothing is drawn during the drag, so the current point is still the
    // press position.
    const QRect before = band.Visible ? bandArea(band) : QRect();
    const double k = e.zoom / 100;
    band.X1 = cx * k;
    band.Y1 = cy * k;
    band.X2 = e.X * k;
    band.Y2 = e.Y * k;
    band.Visible = true;
    document.PaintArea->update(before | bandArea(band));
    return;
  }
  band.Visible = false;
  applyPenWidth(document, e.surface);
  if (pointerMoved(e.surface, e.X, e.Y))
    drawSegment(e, cx, cy);
  else
    drawDot(e);
  RefreshView(document, e.surface, e.X, e.Y, e.zoom);
}

}  // namespace

void penBranch(const ToolEvent& e) {
  switch (e.document.main().state().PenStyle) {
    case kFreehand: freehand(e); break;
    case kStraightLine: straightLine(e); break;
    default: break;  // no other style draws
  }
}

}  // namespace pm
