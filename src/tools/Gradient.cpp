// The gradient: while the button is held an inverting line follows the drag
// and the option bar shows its angle; the release paints the band between the
// press point and the last drag point with lines across the drag, from the
// foreground colour to the background colour, on the image or on the
// floating selection.

#include <QCoreApplication>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>
#include <algorithm>
#include <climits>
#include <cmath>
#include <thread>
#include <vector>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/FollowLine.h"
#include "platform/Rounding.h"
#include "platform/Spans.h"
#include "platform/Surface.h"
#include "tools/DispatchTool.h"
#include "tools/DragConstraint.h"
#include "tools/GradientRamp.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kLineWidth = 3;
// Steps along the drag: half a pixel, so 3-pixel lines overlap and leave no
// gaps whatever the angle.
constexpr double kStep = 0.5;
// Lines that lie wholly this far left or right of the image are not drawn.
constexpr int kSideMargin = 4;

// The band's angle, from its ends rounded to whole canvas pixels: at a zoom
// the angle is that of the line the user sees. A band turned by Shift has
// the exact angle it was turned to.
double bandAngle(const LineOverlay& band, bool snapped) {
  if (snapped) return LineAngle(band.X1, band.Y1, band.X2, band.Y2);
  return LineAngle(roundHalfEven(band.X1), roundHalfEven(band.Y1), roundHalfEven(band.X2),
                   roundHalfEven(band.Y2));
}

// The distance from (x, y) to the farthest corner of a width x height image:
// half the length of a cross line, so every cross line spans the image.
double farthestCorner(double x, double y, int width, int height) {
  double farthest = 0;
  for (const double cornerX : {0.0, static_cast<double>(width)})
    for (const double cornerY : {0.0, static_cast<double>(height)})
      farthest = std::max(farthest, std::hypot(x - cornerX, y - cornerY));
  return farthest;
}

void followDrag(const ToolEvent& e) {
  LineOverlay& band = e.context.overlays().FollowLine;
  const double k = e.zoom / 100;
  // Nothing is drawn during the drag, so the current point is still the
  // exact press position.
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  const bool snapped = e.context.dragKeys().square;
  const QPointF end = snapped ? snapLine(cx, cy, e.X, e.Y) : QPointF(e.X, e.Y);
  showFollowLine(e.context.canvas(), band, cx * k, cy * k, end.x() * k, end.y() * k);
  const long angle = std::lround(roundHalfEven(bandAngle(band, snapped)));
  e.context.showAngle(QString::number(angle) + QStringLiteral(" \u00b0 "), Qt::AlignRight);
}

// The smallest rectangle holding every line drawn, grown by the pen's reach.
class Footprint {
 public:
  void add(int x1, int y1, int x2, int y2) {
    left_ = std::min({left_, x1, x2});
    right_ = std::max({right_, x1, x2});
    top_ = std::min({top_, y1, y2});
    bottom_ = std::max({bottom_, y1, y2});
  }
  QRect within(const QRect& bounds) const {
    if (left_ > right_) return {};
    const int reach = kLineWidth / 2 + 1;
    const auto clampTo = [](int v, int lo, int hi) { return std::clamp(v, lo, hi); };
    const QPoint from(clampTo(left_ - reach, bounds.left() - 1, bounds.right() + 1),
                      clampTo(top_ - reach, bounds.top() - 1, bounds.bottom() + 1));
    const QPoint to(clampTo(right_ + reach, bounds.left() - 1, bounds.right() + 1),
                    clampTo(bottom_ + reach, bounds.top() - 1, bounds.bottom() + 1));
    return QRect(from, to) & bounds;
  }

 private:
  int left_ = INT_MAX, top_ = INT_MAX, right_ = INT_MIN, bottom_ = INT_MIN;
};

// The lines, each covering those before it. A whole sweep across the image
// is written a pixel once, on every core; anything else line by line.
void paintSweep(Surface& target, const std::vector<spans::SweptLine>& lines) {
  const int cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  if (target.drawMode == DrawMode::Normal &&
      spans::sweptWideLines(target.image(), lines, kLineWidth, cores)) {
    // Where drawing line by line leaves the current point.
    if (!lines.empty()) {
      target.CurrentX = lines.back().x2;
      target.CurrentY = lines.back().y2;
    }
    return;
  }
  for (const spans::SweptLine& line : lines)
    target.Line(line.x1, line.y1, line.x2, line.y2, line.colour);
}

void paintBlend(const ToolEvent& e) {
  Document& document = e.document;
  Surface& buffer = e.surface;
  e.context.showAngle(QCoreApplication::translate("Tools", "N/A"), Qt::AlignHCenter);
  buffer.DrawWidth = kLineWidth;
  document.BufferSelected.DrawWidth = kLineWidth;
  // The blend runs from the press point to the last drag point, which the
  // band still holds: the release position itself plays no part.
  LineOverlay& band = e.context.overlays().FollowLine;
  const double radians = bandAngle(band, e.context.dragKeys().square) * kPi / 180;
  hideFollowLine(e.context.canvas(), band);
  const double k = e.zoom / 100;
  const double cx = buffer.CurrentX, cy = buffer.CurrentY;
  const double endX = band.X2 / k, endY = band.Y2 / k;
  const int width = buffer.ScaleWidth();
  const double reach = farthestCorner(cx, cy, width, buffer.ScaleHeight());
  const double sinA = std::sin(radians), cosA = std::cos(radians);
  const double sx1 = cx - reach * sinA, sy1 = cy - reach * cosA;
  const double sx2 = cx + reach * sinA, sy2 = cy + reach * cosA;
  const double length = std::hypot((endX - reach * sinA) - sx1, (endY - reach * cosA) - sy1);

  const bool onSelection = document.SelectArea.Visible;
  Surface& target = onSelection ? document.BufferSelected : buffer;
  const QPoint origin = onSelection ? selectionOrigin(document) : QPoint(0, 0);
  const Colour foreground = e.context.foregroundColour();
  const Colour background = e.context.backgroundColour();
  const int total = roundToInt(length);
  Footprint drawn;
  std::vector<spans::SweptLine> lines;
  lines.reserve(static_cast<std::size_t>(std::max(0.0, length / kStep)) + 1);
  int lastX = 0, lastY = 0;
  for (long step = 0; step * kStep <= length; ++step) {
    const double t = step * kStep;
    const int x1 = roundToInt(sx1 + t * cosA), y1 = roundToInt(sy1 - t * sinA);
    const int x2 = roundToInt(sx2 + t * cosA), y2 = roundToInt(sy2 - t * sinA);
    if (x1 == lastX && y1 == lastY) continue;
    if ((x1 < -kSideMargin && x2 < -kSideMargin) ||
        (x1 > width + kSideMargin && x2 > width + kSideMargin))
      continue;
    const Colour colour = GradientColor(foreground, background, total, roundToInt(t));
    lines.push_back({x1 - origin.x(), y1 - origin.y(), x2 - origin.x(), y2 - origin.y(), colour});
    drawn.add(x1 - origin.x(), y1 - origin.y(), x2 - origin.x(), y2 - origin.y());
    lastX = x1;
    lastY = y1;
  }
  paintSweep(target, lines);
  const QRect targetRect(0, 0, target.ScaleWidth(), target.ScaleHeight());
  RefreshView(document, buffer, e.X, e.Y, e.zoom, drawn.within(targetRect).translated(origin));
}

}  // namespace

void gradientBranch(const ToolEvent& e) {
  if (e.pressed)
    followDrag(e);
  else
    paintBlend(e);
}

// A blend left half-made paints nothing; its band goes and the angle with it.
void gradientDragEnd(ToolContext& context) {
  hideFollowLine(context.canvas(), context.overlays().FollowLine);
  context.showAngle(QCoreApplication::translate("Tools", "N/A"), Qt::AlignHCenter);
}

}  // namespace pm
