#include "shell/view/CanvasView.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "image/Resample.h"
#include "image/ZoomSteps.h"
#include "platform/CanvasRender.h"
#include "platform/OverlayPixels.h"
#include "platform/PixelGrid.h"
#include "platform/PixelStore.h"
#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

CanvasView::CanvasView(frmPaint& document, QWidget* parent)
    : SameWhenDisabled<QWidget>(parent), document_(document) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
  setMouseTracking(true);  // moves without a button still update the labels and cursor
  setOuterSize(2, 2);
}

void CanvasView::setOuterSize(double width, double height) {
  outerWidth_ = width;
  outerHeight_ = height;
  resize(std::max(0, roundToInt(width)), std::max(0, roundToInt(height)));
}

int CanvasView::magnification() const {
  return std::max(1, roundToInt(document_.model().ZoomPercent / 100));
}

const QImage& CanvasView::reducedImage(int num, int den) const {
  const QImage& image = document_.model().Buffer.image();
  if (ReducedPyramid::holds(num, den)) {
    if (pyramid_.source() != image.size() || pyramidBehind_ > 0 ||
        pyramid_.level(num, den).isNull()) {
      pyramid_.build(image);
      pyramidBehind_ = 0;
    }
    return pyramid_.level(num, den);
  }
  if (num != reducedNum_ || den != reducedDen_ || image.size() != reducedFrom_ ||
      reduced_.isNull() || reducedBehind_ > 0) {
    const QSize size = reducedSize(image.size(), num, den);
    if (reduced_.size() != size || reduced_.isNull())
      reduced_ = size.isEmpty() ? QImage() : allocatePixels(size.width(), size.height());
    reducedNum_ = num;
    reducedDen_ = den;
    reducedFrom_ = image.size();
    reducedBehind_ = 0;
    if (!reduced_.isNull()) reduceArea(image, num, den, reduced_, reduced_.rect());
  }
  return reduced_;
}

void CanvasView::reducedCopyMoved(const std::function<void(QImage&)>& move) {
  const QImage& image = document_.model().Buffer.image();
  int num = 0, den = 0;
  if (zoomFraction(document_.model().ZoomPercent, num, den) && ReducedPyramid::holds(num, den)) {
    if (pyramidBehind_ == 1 && pyramid_.moveWithImage(move, image.size())) pyramidBehind_ = 0;
    return;
  }
  // Only this command's own report may stand between the copy and the image.
  if (reducedBehind_ != 1 || reduced_.isNull() ||
      !zoomFraction(document_.model().ZoomPercent, num, den) || num != reducedNum_ ||
      den != reducedDen_ || num != 1 || reducedFrom_.width() % den != 0 ||
      reducedFrom_.height() % den != 0)
    return;
  move(reduced_);
  if (reduced_.isNull() || reduced_.size() != reducedSize(image.size(), num, den)) {
    forgetReducedCopy();
    return;
  }
  reducedFrom_ = image.size();
  reducedBehind_ = 0;
}

void CanvasView::updateImageArea(const QRect& imagePixels) {
  const QImage& image = document_.model().Buffer.image();
  const QRect area = imagePixels & image.rect();
  if (area.isEmpty()) return;
  int num = 0, den = 0;
  if (zoomFraction(document_.model().ZoomPercent, num, den)) {
    const QRect reducedPixels = reducedArea(area, num, den);
    if (ReducedPyramid::holds(num, den)) {
      if (pyramid_.source() == image.size() && pyramidBehind_ == 0 && area != image.rect())
        pyramid_.update(image, area);
      else
        ++pyramidBehind_;
      update(reducedPixels.translated(1, 1));
      return;
    }
    pyramid_.clear();  // changed while not shown: it would be out of date
    // A copy made for another level or size, or one already behind, is made
    // whole at the next paint; so is one when the whole image changed.
    if (num == reducedNum_ && den == reducedDen_ && !reduced_.isNull()) {
      if (image.size() == reducedFrom_ && reducedBehind_ == 0 && area != image.rect())
        reduceArea(image, num, den, reduced_, reducedPixels);
      else
        ++reducedBehind_;
    }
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

void CanvasView::renderPixels(QImage& img, const QRect& innerRect) const {
  int num = 0, den = 0;
  const bool reduced = zoomFraction(document_.model().ZoomPercent, num, den);
  const QImage& image = reduced ? reducedImage(num, den) : document_.model().Buffer.image();
  const int zoom = magnification();
  renderCanvas(image, zoom, innerRect, img, toQRgb(document_.model().Buffer.BackColor()));
  if (showsPixelGrid()) drawPixelGrid(img, innerRect, zoom, image.size());
}

bool CanvasView::showsPixelGrid() const {
  int num = 0, den = 0;
  return !zoomFraction(document_.model().ZoomPercent, num, den) &&
         magnification() >= kPixelGridMagnification && document_.main().state().PixelGrid;
}

void CanvasView::renderInto(QImage& img, const QRect& innerRect) const {
  renderPixels(img, innerRect);
  invertOverlays(img, innerRect);
}

void CanvasView::invertOverlays(QImage& img, const QRect& innerRect) const {
  uchar* const bits = img.bits();
  const qsizetype line = img.bytesPerLine();
  // On a line of the pixel grid a band shows the image pixel inverted, not
  // the grid's tone inverted: that would be the grid's tone again, give or
  // take one, and a selection's top and left edges would vanish into it.
  const bool grid = showsPixelGrid();
  const int zoom = magnification();
  const QSize imageSize = document_.model().Buffer.image().size();
  const auto invert = [&](int x, int y) {
    const QRgb flip =
        grid && onPixelGrid(x, y, zoom, imageSize) ? 0x00ffffff ^ kPixelGridFlip : 0x00ffffff;
    reinterpret_cast<QRgb*>(bits + (y - innerRect.top()) * line)[x - innerRect.left()] ^= flip;
  };
  for (const ShapeOverlay* o : {&document_.model().SelectArea, &document_.overlays().CropArea,
                                &document_.overlays().DrawBox, &document_.overlays().DrawCircle,
                                &document_.overlays().SelectBand})
    if (o->Visible) shapeOutlinePixels(*o, innerRect, invert);
  if (document_.overlays().Lasso.Visible) pathPixels(document_.overlays().Lasso, innerRect, invert);
  if (document_.overlays().FollowLine.Visible)
    linePixels(document_.overlays().FollowLine, [&](int x, int y) {
      if (innerRect.contains(x, y)) invert(x, y);
    });
}

void CanvasView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect inner(1, 1, innerWidth(), innerHeight());
  const QRect exposed = event->rect() & visibleRegion().boundingRect();
  // The flat one-pixel frame.
  if (!inner.contains(exposed)) {
    p.setPen(QColor(toQRgb(systemColour(SystemColour::WindowText))));
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
  const QRegion region = event->region() & (exposed & inner);
  if (region.isEmpty()) return;
  // A large rectangle (a scroll, a moved selection) is rendered straight
  // into the window's pixels where it can be, with its own share of the
  // overlays: one pass over it, not a render and a copy.
  const WindowPixels window = windowPixels(p);
  // The region's rectangles come in its own order, so those kept for the
  // strips make a region as they are, with no merging one by one.
  std::vector<QRect> stripRects;
  for (const QRect& rect : region) {
    if (!window.holds(rect) || rect.width() * qint64{rect.height()} < kStraightPixels) {
      stripRects.push_back(rect);
      continue;
    }
    const QPoint at = rect.topLeft() + window.offset;
    QImage part(window.bits + at.y() * window.bytesPerLine + at.x() * qsizetype{4}, rect.width(),
                rect.height(), window.bytesPerLine, QImage::Format_RGB32);
    renderInto(part, rect.translated(-1, -1));
  }
  if (stripRects.empty()) return;
  QRegion strips;
  strips.setRects(stripRects.data(), static_cast<int>(stripRects.size()));

  // A band's outline asks for its border only: render just those strips,
  // each into its place in one buffer over their bounds, so the overlays are
  // walked once for all of them, and paint the strips alone.
  const QRect bounds = strips.boundingRect();
  if (paintBuffer_.width() < bounds.width() || paintBuffer_.height() < bounds.height()) {
    paintBuffer_ = QImage(std::max(paintBuffer_.width(), bounds.width()),
                          std::max(paintBuffer_.height(), bounds.height()), QImage::Format_RGB32);
    if (paintBuffer_.isNull()) return;
  }
  const qsizetype rowBytes = paintBuffer_.bytesPerLine();
  uchar* const origin = paintBuffer_.bits();
  for (const QRect& rect : strips) {
    const QPoint at = rect.topLeft() - bounds.topLeft();
    QImage part(origin + at.y() * rowBytes + at.x() * qsizetype{4}, rect.width(), rect.height(),
                rowBytes, QImage::Format_RGB32);
    renderPixels(part, rect.translated(-1, -1));
  }
  invertOverlays(paintBuffer_, bounds.translated(-1, -1));
  if (window.holds(bounds)) {
    copyToWindow(window, strips, bounds);
    return;
  }
  for (const QRect& rect : strips) {
    p.setClipRect(rect);  // a rectangle copies rows straight across; a region goes pixel by pixel
    p.drawImage(rect.topLeft(), paintBuffer_, rect.translated(-bounds.topLeft()));
  }
}

CanvasView::WindowPixels CanvasView::windowPixels(QPainter& p) const {
  // The painter of a paint event draws into the window's backing store.
  // Where that is an image of the same 32-bit pixels, unscaled, the canvas
  // writes its pixels into it itself: the painter would split a tall narrow
  // strip into pieces for its worker threads and cost more in handing them
  // out than in copying, and a large area would pass through memory twice.
  // The paint event's region is the painter's own clip, and the canvas
  // writes no pixel outside it.
  QPaintEngine* engine = p.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return {};
  auto* target = static_cast<QImage*>(device);
  if (target->format() != QImage::Format_RGB32 &&
      target->format() != QImage::Format_ARGB32_Premultiplied)
    return {};
  const QTransform& toDevice = p.deviceTransform();
  if (target->devicePixelRatio() != 1 || toDevice.type() > QTransform::TxTranslate) return {};
  const QPoint offset(roundToInt(toDevice.dx()), roundToInt(toDevice.dy()));
  if (toDevice.dx() != offset.x() || toDevice.dy() != offset.y()) return {};
  return {target->bits(), target->bytesPerLine(), offset, target->rect().translated(-offset)};
}

void CanvasView::copyToWindow(const WindowPixels& window, const QRegion& strips,
                              const QRect& bounds) const {
  const qsizetype fromLine = paintBuffer_.bytesPerLine();
  const uchar* const from = paintBuffer_.constBits();
  for (const QRect& rect : strips) {
    const QPoint in = rect.topLeft() - bounds.topLeft(), out = rect.topLeft() + window.offset;
    const int width = rect.width();
    for (int y = 0; y < rect.height(); ++y) {
      auto* row =
          reinterpret_cast<QRgb*>(window.bits + (out.y() + y) * window.bytesPerLine) + out.x();
      const auto* source = reinterpret_cast<const QRgb*>(from + (in.y() + y) * fromLine) + in.x();
      copyPixels(row, source, width);
    }
  }
}

void CanvasView::focusInEvent(QFocusEvent*) { document_.canvasGotFocus(); }

// Positions exclude the one-pixel frame. Each event brings the drag keys
// held, pressed perhaps where the document never saw the key.
void CanvasView::mousePressEvent(QMouseEvent* event) {
  const QPointF p = event->position() - QPointF(1, 1);
  document_.followDragKeys(dragKeysOf(event->modifiers()));
  document_.PaintArea_MouseDown(event->button(), p.x(), p.y());
}

void CanvasView::mouseMoveEvent(QMouseEvent* event) {
  const QPointF p = event->position() - QPointF(1, 1);
  document_.followDragKeys(dragKeysOf(event->modifiers()));
  document_.PaintArea_MouseMove(event->buttons(), p.x(), p.y());
}

void CanvasView::mouseReleaseEvent(QMouseEvent* event) {
  const QPointF p = event->position() - QPointF(1, 1);
  document_.followDragKeys(dragKeysOf(event->modifiers()));
  document_.PaintArea_MouseUp(event->button(), p.x(), p.y());
}

void CanvasView::wheelEvent(QWheelEvent* event) {
  event->accept();
  document_.turnWheel(*event, event->position() - QPointF(1, 1));
}

}  // namespace pm
