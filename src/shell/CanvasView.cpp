/*
 * Paints a document's canvas and passes mouse, wheel and focus events to the document. Each
 * exposed strip is rendered from the image, or below 100 % from a cached reduced copy, and the
 * visible overlays are then inverted on top, so the image itself never holds them. Widget
 * coordinates include a one-pixel frame; rendering, overlays and the document's handlers use inner
 * coordinates, one less on each axis. Pixel changes must be reported through updateImageArea,
 * because the cache notices only a new level or image size.
 */
#include "shell/CanvasView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "image/Resample.h"
#include "image/ZoomSteps.h"
#include "platform/CanvasRender.h"
#include "platform/PixelStore.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// Inverts the listed canvas pixels that fall inside the rendered rectangle.
// Each pixel appears once, so crossing outlines never cancel themselves out.
void invertPoints(QImage& img, const QRect& innerRect, std::vector<QPoint>& points) {
  // Sorting brings duplicates together, which std::unique needs in order to remove them all.
  std::sort(points.begin(), points.end(), [](const QPoint& a, const QPoint& b) {
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
  });
  points.erase(std::unique(points.begin(), points.end()), points.end());
  for (const QPoint& p : points) {
    // Outline points may lie off the strip being painted; this test also keeps the writes below
    // inside the image.
    if (!innerRect.contains(p)) continue;
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(p.y() - innerRect.top()));
    // Flips the three colour bytes and leaves the top one; a second flip would restore the pixel.
    row[p.x() - innerRect.left()] ^= 0x00ffffff;
  }
}

// Collects the edge pixels, both ends included: Left 2 and Width 3 cover columns 2 to 4. The
// horizontal edges own the corners, so the vertical ones start a row in.
void rectangleOutline(const ShapeOverlay& o, const QRect& clip, std::vector<QPoint>& out) {
  const int left = roundToInt(o.Left);
  const int top = roundToInt(o.Top);
  const int right = left + roundToInt(o.Width) - 1;
  const int bottom = top + roundToInt(o.Height) - 1;
  if (right < left || bottom < top) return;
  const auto keep = [&](int x, int y) {
    // Keyed to the canvas position, not to the outline's start, so the dots line up between
    // separately painted strips.
    if (o.dotted && ((x + y) & 1)) return;
    out.emplace_back(x, y);
  };
  const int x0 = std::max(left, clip.left()), x1 = std::min(right, clip.right());
  for (int x = x0; x <= x1; ++x) {
    keep(x, top);
    if (bottom != top) keep(x, bottom);
  }
  const int y0 = std::max(top + 1, clip.top()), y1 = std::min(bottom - 1, clip.bottom());
  for (int y = y0; y <= y1; ++y) {
    keep(left, y);
    if (right != left) keep(right, y);
  }
}

// Only the columns and rows inside `clip` are walked, so an ellipse reaching
// far beyond the canvas costs what shows of it.
void ellipseOutline(const ShapeOverlay& o, const QRect& clip, std::vector<QPoint>& out) {
  const double a = o.Width / 2, b = o.Height / 2;
  if (a <= 0 || b <= 0) return;
  // The centre and radii refer to pixel centres: Left 0 and Width 5 give centre 2 and radius 2, so
  // the curve touches columns 0 and 4.
  const double cx = o.Left + a - 0.5, cy = o.Top + b - 0.5;
  const auto keep = [&](int x, int y) {
    if (o.dotted && ((x + y) & 1)) return;
    out.emplace_back(x, y);
  };
  // Walking both the columns and the rows leaves no gaps on steep or flat arcs.
  const int x1 = std::min(roundToInt(o.Left + o.Width) - 1, clip.right());
  for (int x = std::max(roundToInt(o.Left), clip.left()); x <= x1; ++x) {
    // An ellipse one pixel wide has a radius of 0 here; dividing by a instead avoids a division by
    // zero.
    const double u = (x - cx) / (a - 0.5 > 0 ? a - 0.5 : a);
    if (std::abs(u) > 1) continue;
    const double dy = (b - 0.5) * std::sqrt(1 - u * u);
    keep(x, roundToInt(cy - dy));
    keep(x, roundToInt(cy + dy));
  }
  const int y1 = std::min(roundToInt(o.Top + o.Height) - 1, clip.bottom());
  for (int y = std::max(roundToInt(o.Top), clip.top()); y <= y1; ++y) {
    const double v = (y - cy) / (b - 0.5 > 0 ? b - 0.5 : b);
    if (std::abs(v) > 1) continue;
    const double dx = (a - 0.5) * std::sqrt(1 - v * v);
    keep(roundToInt(cx - dx), y);
    keep(roundToInt(cx + dx), y);
  }
}

// Bresenham's line, both ends included, with err deciding whether x, y or both advance. From (0,0)
// to (2,1) it gives (0,0), (1,1), (2,1). Points are not clipped here; invertPoints drops those
// outside the strip.
void lineOutline(const LineOverlay& l, std::vector<QPoint>& out) {
  int x0 = roundToInt(l.X1), y0 = roundToInt(l.Y1);
  const int x1 = roundToInt(l.X2), y1 = roundToInt(l.Y2);
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    out.emplace_back(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

}  // namespace

CanvasView::CanvasView(frmPaint& document, QWidget* parent) : QWidget(parent), document_(document) {
  // Qt then does not clear the background first, so paintEvent has to cover what is exposed.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);  // moves without a button still update the labels and cursor
  setOuterSize(2, 2);
}

// The exact size is kept beside the widget's rounded one, which is never negative.
void CanvasView::setOuterSize(double width, double height) {
  outerWidth_ = width;
  outerHeight_ = height;
  resize(std::max(0, roundToInt(width)), std::max(0, roundToInt(height)));
}

int CanvasView::magnification() const {
  // Below 100 % the reduced copy is drawn pixel for pixel, so 25 %, which rounds to 0, is raised
  // to 1.
  return std::max(1, roundToInt(document_.model().ZoomPercent / 100));
}

// Rebuilds the copy when the level or image size differs, or when there is none. After a failed
// allocation it returns a null image and tries again on the next call.
const QImage& CanvasView::reducedImage(int num, int den) const {
  const QImage& image = document_.model().Buffer.image();
  if (num != reducedNum_ || den != reducedDen_ || image.size() != reducedFrom_ ||
      reduced_.isNull()) {
    const QSize size = reducedSize(image.size(), num, den);
    reduced_ = size.isEmpty() ? QImage() : allocatePixels(size.width(), size.height());
    reducedNum_ = num;
    reducedDen_ = den;
    reducedFrom_ = image.size();
    if (!reduced_.isNull()) reduceArea(image, num, den, reduced_, reduced_.rect());
  }
  return reduced_;
}

// Keeps the screen and the reduced copy in step with changed image pixels: a matching copy is
// patched just in the blocks that were touched, and from 100 % up it is discarded.
void CanvasView::updateImageArea(const QRect& imagePixels) {
  const QImage& image = document_.model().Buffer.image();
  const QRect area = imagePixels & image.rect();
  if (area.isEmpty()) return;
  int num = 0, den = 0;
  if (zoomFraction(document_.model().ZoomPercent, num, den)) {
    const QRect reducedPixels = reducedArea(area, num, den);
    // A copy made for another level or size is made whole at the next paint.
    if (num == reducedNum_ && den == reducedDen_ && image.size() == reducedFrom_ &&
        !reduced_.isNull())
      reduceArea(image, num, den, reduced_, reducedPixels);
    update(reducedPixels.translated(1, 1));
    return;
  }
  forgetReducedCopy();  // changed while not shown: it would be out of date
  const int z = magnification();
  // Inner canvas pixels start one pixel in, past the frame.
  update(area.x() * z + 1, area.y() * z + 1, area.width() * z, area.height() * z);
}

QImage CanvasView::render(const QRect& innerRect) const {
  QImage img(innerRect.size(), QImage::Format_RGB32);
  if (!img.isNull()) renderInto(img, innerRect);
  return img;
}

// The image may be larger than innerRect, as the reused paint buffer is; innerRect's top left
// corner lands on the image's pixel (0, 0).
void CanvasView::renderInto(QImage& img, const QRect& innerRect) const {
  int num = 0, den = 0;
  const bool reduced = zoomFraction(document_.model().ZoomPercent, num, den);
  renderCanvas(reduced ? reducedImage(num, den) : document_.model().Buffer.image(), magnification(),
               innerRect, img, toQRgb(document_.model().Buffer.BackColor()));
  invertOverlays(img, innerRect);
}

void CanvasView::invertOverlays(QImage& img, const QRect& innerRect) const {
  std::vector<QPoint> points;
  for (const ShapeOverlay* o : {&document_.model().SelectArea, &document_.overlays().CropArea,
                                &document_.overlays().DrawBox, &document_.overlays().DrawCircle}) {
    if (!o->Visible) continue;
    if (o->kind == ShapeOverlay::Kind::Rectangle)
      rectangleOutline(*o, innerRect, points);
    else
      ellipseOutline(*o, innerRect, points);
    // Done per overlay, because duplicates are removed within one list only; where two different
    // overlays cross, the pixel is inverted twice and shows unchanged.
    invertPoints(img, innerRect, points);
    points.clear();
  }
  if (document_.overlays().FollowLine.Visible) {
    lineOutline(document_.overlays().FollowLine, points);
    invertPoints(img, innerRect, points);
  }
}

void CanvasView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect inner(1, 1, innerWidth(), innerHeight());
  // Limited to what is visible, so hidden parts of a large canvas cost no rendering.
  const QRect exposed = event->rect() & visibleRegion().boundingRect();
  // The flat one-pixel frame.
  if (!inner.contains(exposed)) {
    p.setPen(QColor(toQRgb(systemColour(SystemColour::WindowText))));
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
  // A band's outline asks for its border only: paint just those strips, not
  // the whole area they surround.
  for (const QRect& rect : event->region()) {
    const QRect area = rect & exposed & inner;
    if (area.isEmpty()) continue;
    // The buffer grows in either direction as needed and is kept between paints: after 300 x 3 and
    // 3 x 200 strips it is 300 x 200.
    if (paintBuffer_.width() < area.width() || paintBuffer_.height() < area.height()) {
      paintBuffer_ = QImage(std::max(paintBuffer_.width(), area.width()),
                            std::max(paintBuffer_.height(), area.height()), QImage::Format_RGB32);
      if (paintBuffer_.isNull()) return;
    }
    // From widget to inner coordinates; the draw below then takes just the top left part of the
    // buffer, as the rest may hold earlier strips.
    renderInto(paintBuffer_, area.translated(-1, -1));
    p.drawImage(area.topLeft(), paintBuffer_, QRect(QPoint(0, 0), area.size()));
  }
}

void CanvasView::focusInEvent(QFocusEvent*) { document_.canvasGotFocus(); }

// Positions exclude the one-pixel frame.
void CanvasView::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position() - QPointF(1, 1);
  document_.PaintArea_MouseDown(event->button(), p.x(), p.y());
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position() - QPointF(1, 1);
  document_.PaintArea_MouseMove(event->buttons(), p.x(), p.y());
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position() - QPointF(1, 1);
  document_.PaintArea_MouseUp(event->button(), p.x(), p.y());
}

void CanvasView::wheelEvent(QWheelEvent* event) {
  // An accepted event is not passed on to the parent widget, so the wheel is handled by the
  // document alone.
  event->accept();
  document_.turnWheel(*event, event->position() - QPointF(1, 1));
}

}  // namespace pm
