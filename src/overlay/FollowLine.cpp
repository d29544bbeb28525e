#include "overlay/FollowLine.h"

#include <QRect>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

#include "overlay/CanvasOverlays.h"
#include "platform/OverlayPixels.h"

namespace pm {

namespace {

// Rows of canvas pixels taken together when the line is covered by
// rectangles: fewer rectangles, each a little wider than the line in it.
constexpr int kLineStrip = 8;

// The canvas pixels the line inverts (widget pixels, frame included), as
// strips of rows each as wide as the line across them: a long slanting line
// never repaints the rectangle it spans.
QRegion lineRegion(const LineOverlay& band) {
  std::vector<QRect> strips;
  const auto strip = [](int y) { return y >= 0 ? y / kLineStrip : -((-y - 1) / kLineStrip) - 1; };
  linePixels(band, [&](int x, int y) {
    const int s = strip(y);
    if (!strips.empty() && strip(strips.back().top()) == s) {
      QRect& r = strips.back();
      r.setLeft(std::min(r.left(), x));
      r.setRight(std::max(r.right(), x));
      r.setTop(std::min(r.top(), y));
      r.setBottom(std::max(r.bottom(), y));
    } else {
      strips.emplace_back(x, y, 1, 1);
    }
  });
  // The line runs through each strip once, so the strips lie one below the
  // other, each a band of its own.
  if (strips.size() > 1 && strips.front().top() > strips.back().top())
    std::reverse(strips.begin(), strips.end());
  QRegion region;
  region.setRects(strips.data(), static_cast<int>(strips.size()));
  return region.translated(1, 1);
}

}  // namespace

void showFollowLine(OverlayCanvas& canvas, LineOverlay& band, double x1, double y1, double x2,
                    double y2) {
  QRegion dirty = band.Visible ? lineRegion(band) : QRegion();
  band.X1 = x1;
  band.Y1 = y1;
  band.X2 = x2;
  band.Y2 = y2;
  band.Visible = true;
  dirty += lineRegion(band);
  canvas.repaintCanvas(dirty & canvas.widgetRect());
}

void hideFollowLine(OverlayCanvas& canvas, LineOverlay& band) {
  if (!band.Visible) return;
  band.Visible = false;
  canvas.repaintCanvas(lineRegion(band) & canvas.widgetRect());
}

}  // namespace pm
