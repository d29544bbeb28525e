#include "overlay/FollowLine.h"

#include <QRect>
#include <algorithm>
#include <cmath>

#include "overlay/CanvasOverlays.h"

namespace pm {

namespace {

// The canvas rectangle (widget pixels, frame included) the band covers.
QRect bandArea(const LineOverlay& band) {
  const auto lo = [](double a, double b) { return static_cast<int>(std::floor(std::min(a, b))); };
  const auto hi = [](double a, double b) { return static_cast<int>(std::ceil(std::max(a, b))); };
  return QRect(QPoint(lo(band.X1, band.X2), lo(band.Y1, band.Y2)),
               QPoint(hi(band.X1, band.X2), hi(band.Y1, band.Y2)))
      .adjusted(0, 0, 3, 3);
}

}  // namespace

void showFollowLine(OverlayCanvas& canvas, LineOverlay& band, double x1, double y1, double x2,
                    double y2) {
  const QRect before = band.Visible ? bandArea(band) : QRect();
  band.X1 = x1;
  band.Y1 = y1;
  band.X2 = x2;
  band.Y2 = y2;
  band.Visible = true;
  canvas.repaintCanvas(before | bandArea(band));
}

void hideFollowLine(OverlayCanvas& canvas, LineOverlay& band) {
  if (!band.Visible) return;
  band.Visible = false;
  canvas.repaintCanvas(bandArea(band));
}

}  // namespace pm
