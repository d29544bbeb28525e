#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "image/ReducedPyramid.h"
#include "overlay/CanvasOverlays.h"
#include "platform/SameWhenDisabled.h"

class QPainter;

namespace pm {

class frmPaint;

// The document's canvas. Its outer size is the zoomed image plus a one-pixel
// frame, but it holds no bitmap of that size: each paint renders only the
// exposed part from the document's Buffer, then inverts the overlays on top.
class CanvasView : public SameWhenDisabled<QWidget>, public OverlayCanvas {
  Q_OBJECT
 public:
  CanvasView(frmPaint& document, QWidget* parent);

  // Inner size in canvas pixels (outer size minus the frame).
  int innerWidth() const override { return std::max(0, width() - 2); }
  int innerHeight() const override { return std::max(0, height() - 2); }
  QRect widgetRect() const override { return rect(); }
  void repaintCanvas(const QRegion& widgetPixels) override { update(widgetPixels); }
  // Outer size as last set; the widget follows it.
  void setOuterSize(double width, double height);
  double outerWidth() const { return outerWidth_; }
  double outerHeight() const { return outerHeight_; }

  // Canvas pixels per image pixel at the document's zoom (1 below 100 %,
  // where the canvas shows the reduced copy pixel for pixel).
  int magnification() const;
  // Schedules a repaint of what the canvas shows of these image pixels.
  void updateImageArea(const QRect& imagePixels);

  // Forgets the reduced copy shown below 100 %; the next paint makes it
  // whole again. For a change of level, or pixels changed behind the view's
  // back.
  void forgetReducedCopy() {
    reduced_ = QImage();
    pyramid_.clear();
  }
  // After a command that moved every pixel of the image and changed none (a
  // turn or a flip of the whole image), reported as a change of the whole
  // image: the reduced copy, when it showed the image just before and its
  // blocks are all whole (each screen pixel then averages the same pixels,
  // moved), takes the same move instead of being made again from the image.
  void reducedCopyMoved(const std::function<void(QImage&)>& move);

  // Renders the canvas rectangle (in inner canvas pixels) exactly as the
  // screen shows it, overlays included.
  QImage render(const QRect& innerRect) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  // The mouse goes to the document's canvas handlers, in inner canvas pixels.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Renders into the top-left corner of img, which may be larger: the
  // image's pixels alone, or with the overlays inverted over them.
  void renderPixels(QImage& img, const QRect& innerRect) const;
  void renderInto(QImage& img, const QRect& innerRect) const;
  void invertOverlays(QImage& img, const QRect& innerRect) const;
  // Whether the canvas shows the pixel grid now (src/platform/PixelGrid.h).
  bool showsPixelGrid() const;
  // The window's own pixels that a paint event's painter draws into, where
  // the canvas may write them itself (bits is null where it may not).
  struct WindowPixels {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    QPoint offset;  // of the canvas's widget pixels in them
    QRect area;     // all of them, in the canvas's widget pixels
    bool holds(const QRect& widgetPixels) const { return bits && area.contains(widgetPixels); }
  };
  WindowPixels windowPixels(QPainter& p) const;
  // Copies the strips of the paint buffer, which covers `bounds`, into the
  // window's pixels.
  void copyToWindow(const WindowPixels& window, const QRegion& strips, const QRect& bounds) const;
  // A rectangle of at least this many pixels is rendered straight into the
  // window's pixels; smaller ones share the paint buffer.
  static constexpr qint64 kStraightPixels = 64 * 1024;
  // Below 100 % the canvas shows a copy of the image reduced by area
  // averages. It is made whole when the level or the image size changes, or
  // the whole image changed, and otherwise kept up to date from the
  // rectangles the document reports changed, so a stroke never costs a pass
  // over the whole image. A change of the whole image is taken in at the
  // next paint, which gives a turn or a flip the chance to move the copy.
  const QImage& reducedImage(int num, int den) const;
  // The levels from 10 % down are made together, from one another, and kept
  // while the view moves between them.
  mutable ReducedPyramid pyramid_;
  mutable int pyramidBehind_ = 0;
  mutable QImage reduced_;
  mutable int reducedNum_ = 0;
  mutable int reducedDen_ = 0;
  mutable QSize reducedFrom_;
  // Changes reported that the reduced copy has not taken in.
  mutable int reducedBehind_ = 0;
  frmPaint& document_;
  // Kept between paints: a repaint while drawing must not allocate.
  QImage paintBuffer_;
  double outerWidth_ = 0;
  double outerHeight_ = 0;
};

}  // namespace pm
