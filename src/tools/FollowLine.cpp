/*
 * Keeps the position and visibility of the document's one drag line and passes the area it touches
 * to the canvas for repainting.
 */
#include "tools/FollowLine.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "shell/CanvasView.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// The canvas rectangle (widget pixels, frame included) the band covers.
QRect bandArea(const LineOverlay& band) {
  const auto lo = [](double a, double b) { return static_cast<int>(std::floor(std::min(a, b))); };
  const auto hi = [](double a, double b) { return static_cast<int>(std::ceil(std::max(a, b))); };
  // Ends at 10.4 and 4.6 span 4 to 11, and the right edge then grows to 14.
  return QRect(QPoint(lo(band.X1, band.X2), lo(band.Y1, band.Y2)),
               QPoint(hi(band.X1, band.X2), hi(band.Y1, band.Y2)))
      .adjusted(0, 0, 3, 3);
}

}  // namespace

void showFollowLine(frmPaint& document, double x1, double y1, double x2, double y2) {
  LineOverlay& band = document.FollowLine;
  // Taken before the ends change, or the old line's area would be lost.
  const QRect before = band.Visible ? bandArea(band) : QRect();
  band.X1 = x1;
  band.Y1 = y1;
  band.X2 = x2;
  band.Y2 = y2;
  band.Visible = true;
  document.PaintArea->update(before | bandArea(band));
}

void hideFollowLine(frmPaint& document) {
  LineOverlay& band = document.FollowLine;
  if (!band.Visible) return;
  band.Visible = false;
  // Hiding leaves the ends in place, so they still give the area to clear.
  document.PaintArea->update(bandArea(band));
}

}  // namespace pm
