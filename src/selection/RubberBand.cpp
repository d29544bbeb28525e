/*
 * Turns a drag into a box on the canvas and shows or hides overlays with as little repainting as
 * their shape allows. The band is worked out per axis from a press point in image pixels, then
 * scaled and clipped to the canvas. Showing and hiding both go through the same region
 * calculation, so what was drawn is also what gets cleared.
 */
#include "selection/RubberBand.h"

#include <algorithm>

#include "platform/Overlay.h"
#include "platform/Rounding.h"
#include "shell/CanvasView.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// Along one axis: where the band starts and how long it is.
struct Span {
  double start;
  double length;
};

// Press 5, pointer -3 and k 2 give start -6 and length 16, cut to start 0 and length 10.
Span bandSpan(double press, int pointer, double k, int canvasLength) {
  Span s = pointer > press ? Span{press * k, pointer * k - press * k}
                           : Span{pointer * k, press * k - pointer * k};
  if (s.length > canvasLength - s.start) s.length = canvasLength - s.start;
  if (s.start < 0) {
    s.length += s.start;
    s.start = 0;
  }
  // A band starting beyond the canvas's far edge gets a negative length from the clipping above,
  // raised here to 0.
  s.length = std::max(0.0, s.length);
  return s;
}

}  // namespace

QRectF rubberBand(double pressX, double pressY, int X, int Y, double zoom, int canvasWidth,
                  int canvasHeight) {
  const double k = zoom / 100;
  const Span h = bandSpan(pressX, X, k, canvasWidth);
  const Span v = bandSpan(pressY, Y, k, canvasHeight);
  return {h.start, v.start, h.length, v.length};
}

QRegion overlayRegion(const ShapeOverlay& o) {
  // Widget pixels: the inner canvas starts one pixel in, past the frame; a
  // pixel of slack each way covers the rounding of the drawn outline.
  const int left = roundToInt(o.Left) + 1, top = roundToInt(o.Top) + 1;
  const int right = left + roundToInt(o.Width), bottom = top + roundToInt(o.Height);
  const QRect box = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1);
  if (o.kind != ShapeOverlay::Kind::Rectangle) return box;
  QRegion border;
  // Three pixels hold the drawn line and the slack: Left 10, Width 5 gives a box from 10 to 17,
  // whose right strip, 15 to 17, includes the last drawn column, 15.
  border += QRect(box.left(), box.top(), box.width(), 3);
  border += QRect(box.left(), box.bottom() - 2, box.width(), 3);
  border += QRect(box.left(), box.top(), 3, box.height());
  border += QRect(box.right() - 2, box.top(), 3, box.height());
  return border;
}

void showOverlay(frmPaint& document, ShapeOverlay& overlay, const QRectF& r) {
  // Taken before Move overwrites the old geometry, or the old outline would stay on screen.
  QRegion dirty = overlay.Visible ? overlayRegion(overlay) : QRegion();
  overlay.Move(r.left(), r.top(), r.width(), r.height());
  overlay.Visible = true;
  document.PaintArea->update(dirty + overlayRegion(overlay));
}

void hideOverlay(frmPaint& document, ShapeOverlay& overlay) {
  if (!overlay.Visible) return;
  overlay.Visible = false;
  document.PaintArea->update(overlayRegion(overlay));
}

}  // namespace pm
