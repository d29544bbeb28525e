#include "overlay/RubberBand.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "overlay/CanvasOverlays.h"
#include "platform/Overlay.h"
#include "platform/OverlayPixels.h"
#include "platform/Rounding.h"

namespace pm {

namespace {

// Along one axis: where the band starts and how long it is.
struct Span {
  double start;
  double length;
};

Span bandSpan(double press, int pointer, double k) {
  return pointer > press ? Span{press * k, pointer * k - press * k}
                         : Span{pointer * k, press * k - pointer * k};
}

Span keptOnCanvas(Span s, int canvasLength) {
  if (s.length > canvasLength - s.start) s.length = canvasLength - s.start;
  if (s.start < 0) {
    s.length += s.start;
    s.start = 0;
  }
  s.length = std::max(0.0, s.length);
  return s;
}

}  // namespace

QRectF dragBand(double pressX, double pressY, int X, int Y, double zoom) {
  const double k = zoom / 100;
  const Span h = bandSpan(pressX, X, k);
  const Span v = bandSpan(pressY, Y, k);
  return {h.start, v.start, h.length, v.length};
}

QRectF rubberBand(double pressX, double pressY, int X, int Y, double zoom, int canvasWidth,
                  int canvasHeight) {
  const double k = zoom / 100;
  const Span h = keptOnCanvas(bandSpan(pressX, X, k), canvasWidth);
  const Span v = keptOnCanvas(bandSpan(pressY, Y, k), canvasHeight);
  return {h.start, v.start, h.length, v.length};
}

namespace {

// Rows of canvas pixels taken together when an ellipse's outline is covered
// by rectangles: fewer rectangles, each a little wider than the arc in it.
constexpr int kEllipseStrip = 8;

// The widget pixels an ellipse's outline can touch inside `within`: strips
// of rows, each covering the arcs that pass through it. The inside of a large
// ellipse is never repainted, and a band reaching far past the canvas costs
// only the strips the canvas shows. `box` is the overlay's box in widget
// pixels with a pixel of slack.
QRegion ellipseOutlineRegion(const ShapeOverlay& o, const QRect& box, const QRect& within) {
  const QRect rows = box & within;
  if (rows.isEmpty()) return {};
  // The outline as the canvas draws it, in widget pixel indices: centred in
  // the box, through the centres of its outermost pixels.
  const double a = std::max(o.Width / 2 - 0.5, 0.5), b = std::max(o.Height / 2 - 0.5, 0.5);
  const double cx = o.Left + 1 + o.Width / 2 - 0.5, cy = o.Top + 1 + o.Height / 2 - 0.5;
  // How far the outline reaches from the centre line at row y; 0 beyond the
  // top and bottom.
  const auto halfWidth = [&](double y) {
    const double t = (y - cy) / b;
    return std::abs(t) >= 1 ? 0.0 : a * std::sqrt(1 - t * t);
  };
  // The strips' rectangles come top to bottom and, within a strip, left to
  // right without overlapping: the order a region keeps them in, so they are
  // handed over in one go instead of merged one by one.
  std::vector<QRect> pieces;
  pieces.reserve(static_cast<std::size_t>(rows.height() / kEllipseStrip + 1) * 2);
  for (int y0 = rows.top(); y0 <= rows.bottom(); y0 += kEllipseStrip) {
    const int y1 = std::min(y0 + kEllipseStrip - 1, rows.bottom());
    // A row shows the outline where the curve passes within half a row of
    // it, so across a strip the outline reaches out to the half-width half a
    // row nearer the centre than the strip's nearest row, and in to that of
    // the row just past its furthest one (the whole row, at the top and
    // bottom).
    const double nearest = std::clamp(cy, y0 - 0.5, y1 + 0.5);
    const double furthest = cy - y0 > y1 - cy ? y0 - 1.0 : y1 + 1.0;
    const int outer = static_cast<int>(std::ceil(halfWidth(nearest))) + 2;
    const int inner = std::max(0, static_cast<int>(std::floor(halfWidth(furthest))) - 2);
    const int mid = static_cast<int>(std::floor(cx));
    const auto add = [&](int x0, int x1) {
      const QRect piece = QRect(QPoint(x0, y0), QPoint(x1, y1)) & rows;
      if (!piece.isEmpty()) pieces.push_back(piece);
    };
    if (inner == 0) {
      add(mid - outer, mid + outer + 1);
    } else {
      add(mid - outer, mid - inner);
      add(mid + inner, mid + outer + 1);
    }
  }
  QRegion region;
  region.setRects(pieces.data(), static_cast<int>(pieces.size()));
  return region;
}

// The widget pixels of a rectangle's outline: its four one-pixel lines, the
// dotted ones whole.
QRegion rectangleLines(const ShapeOverlay& o) {
  const OutlineBox b = outlineBox(o);
  if (b.right < b.left || b.bottom < b.top) return {};
  const int left = b.left + 1, top = b.top + 1, right = b.right + 1, bottom = b.bottom + 1;
  QRegion lines;
  lines += QRect(QPoint(left, top), QPoint(right, top));
  lines += QRect(QPoint(left, bottom), QPoint(right, bottom));
  lines += QRect(QPoint(left, top), QPoint(left, bottom));
  lines += QRect(QPoint(right, top), QPoint(right, bottom));
  return lines;
}

// The widget pixels of a mask's outline: its whole box. A shape's outline
// may run anywhere inside it, in thousands of short pieces that would cost
// more to list and paint one by one than the box costs in one pass; and
// when the selection moves, the pixels of the box are repainted anyway.
QRegion maskLines(const ShapeOverlay& o, const QRect& within) {
  if (!o.mask) return {};
  return QRegion(maskOutlineBox(o).translated(1, 1) & within);
}

}  // namespace

QRegion overlayRegion(const ShapeOverlay& o, const QRect& within) {
  if (o.kind == ShapeOverlay::Kind::Rectangle) return rectangleLines(o) & within;
  if (o.kind == ShapeOverlay::Kind::Mask) return maskLines(o, within);
  // Widget pixels: the inner canvas starts one pixel in, past the frame; a
  // pixel of slack each way covers the rounding of the drawn outline.
  const int left = roundToInt(o.Left) + 1, top = roundToInt(o.Top) + 1;
  const int right = left + roundToInt(o.Width), bottom = top + roundToInt(o.Height);
  const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1);
  return ellipseOutlineRegion(o, box, within);
}

void repaintOverlay(OverlayCanvas& canvas, const ShapeOverlay& before, const ShapeOverlay& now) {
  const QRect rect = canvas.widgetRect();
  QRegion dirty;
  if (before.kind == ShapeOverlay::Kind::Rectangle && now.kind == ShapeOverlay::Kind::Rectangle) {
    // A pixel on both outlines keeps its dot, which goes by its place on the
    // canvas: only the pixels the outline leaves and enters change.
    const QRegion was = before.Visible ? rectangleLines(before) : QRegion();
    const QRegion is = now.Visible ? rectangleLines(now) : QRegion();
    dirty = was.xored(is) & rect;
  } else {
    if (before.Visible) dirty += overlayRegion(before, rect);
    if (now.Visible) dirty += overlayRegion(now, rect);
  }
  if (!dirty.isEmpty()) canvas.repaintCanvas(dirty);
}

void showOverlay(OverlayCanvas& canvas, ShapeOverlay& overlay, const QRectF& r) {
  const ShapeOverlay before = overlay;
  overlay.Move(r.left(), r.top(), r.width(), r.height());
  overlay.Visible = true;
  repaintOverlay(canvas, before, overlay);
}

void showCanvasBand(OverlayCanvas& canvas, ShapeOverlay& overlay, double pressX, double pressY,
                    int X, int Y, double zoom) {
  showOverlay(canvas, overlay,
              rubberBand(pressX, pressY, X, Y, zoom, canvas.innerWidth(), canvas.innerHeight()));
}

bool withinOnePixel(double pressX, double pressY, int X, int Y) {
  return pressX <= X + 1 && pressX >= X - 1 && pressY <= Y + 1 && pressY >= Y - 1;
}

void hideOverlay(OverlayCanvas& canvas, ShapeOverlay& overlay) {
  if (!overlay.Visible) return;
  const ShapeOverlay before = overlay;
  overlay.Visible = false;
  repaintOverlay(canvas, before, overlay);
}

}  // namespace pm
