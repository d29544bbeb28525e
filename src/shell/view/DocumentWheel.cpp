// The mouse wheel over a document. It scrolls the view (Shift turns it
// sideways), and with Control held it zooms one step about the pointer like
// the magnifier. Zooming this way is looking, not editing: it takes no undo
// copy and leaves the image unchanged in the eyes of the close prompt.

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "image/ZoomSteps.h"
#include "platform/Rounding.h"
#include "shell/view/CanvasView.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// A wheel notch turns 120 eighths of a degree and scrolls the desktop's
// number of lines; a line of a picture is this many screen pixels.
constexpr int kNotch = 120;
constexpr int kLinePixels = 20;

void scrollBy(QScrollBar* bar, int pixels) {
  if (pixels != 0) bar->setValue(bar->value() + pixels);
}

}  // namespace

void frmPaint::wheelEvent(QWheelEvent* event) {
  event->accept();
  turnWheel(*event, PaintArea->mapFrom(this, event->position()) - QPointF(1, 1));
}

bool frmPaint::stepZoomAt(bool zoomIn, QPointF pointer) {
  return zoomAt(nextZoomLevel(model_.ZoomPercent, zoomIn), pointer);
}

bool frmPaint::zoomAt(double percent, QPointF pointer) {
  const QPointF origin = QPointF(PaintArea->pos()) + QPointF(1, 1);
  // Held to the canvas, so a pointer beside a small canvas zooms towards the
  // canvas's nearest edge.
  const double x = std::clamp(pointer.x() - origin.x(), 0.0, 1.0 * PaintArea->innerWidth());
  const double y = std::clamp(pointer.y() - origin.y(), 0.0, 1.0 * PaintArea->innerHeight());
  const double before = model_.ZoomPercent;
  setZoom(percent, x, y);
  if (model_.ZoomPercent == before) return false;
  // The magnifier's step puts the point at the same fraction of the view;
  // this keeps it under the pointer, as far as the scroll range allows. A
  // canvas pixel starts at image position (canvas position) / level at
  // every level, below 100 % too, so the point moves by the levels' ratio.
  const double k = model_.ZoomPercent / before;
  HScroll1->setValue(roundToInt(1 + x * k - pointer.x()));
  VScroll1->setValue(roundToInt(1 + y * k - pointer.y()));
  return true;
}

void frmPaint::turnWheel(const QWheelEvent& event, QPointF canvasPosition) {
  const QPoint angle = event.angleDelta();
  if (event.modifiers() & Qt::ControlModifier) {
    // Where the pointer is in the viewport: the canvas grows or shrinks under
    // it, and the point it was over stays there.
    const QPointF pointer = QPointF(PaintArea->pos()) + QPointF(1, 1) + canvasPosition;
    const auto stepAtPointer = [&](bool zoomIn) { return stepZoomAt(zoomIn, pointer); };
    const int turn = angle.y() != 0 ? angle.y() : angle.x();
    // A turn the other way starts afresh rather than undoing part of a step.
    if ((turn > 0) != (zoomWheelAngle_ > 0)) zoomWheelAngle_ = 0;
    zoomWheelAngle_ += turn;
    while (std::abs(zoomWheelAngle_) >= kNotch) {
      const bool zoomIn = zoomWheelAngle_ > 0;
      zoomWheelAngle_ -= zoomIn ? kNotch : -kNotch;
      if (!stepAtPointer(zoomIn)) zoomWheelAngle_ = 0;  // at a limit: nothing stored up
    }
    main_.showZoom(model_.ZoomPercent);
    return;
  }
  QPoint pixels = event.pixelDelta();
  if (pixels.isNull()) pixels = angle * (QApplication::wheelScrollLines() * kLinePixels) / kNotch;
  if (event.modifiers() & Qt::ShiftModifier)
    pixels = QPoint(pixels.y() != 0 ? pixels.y() : pixels.x(), 0);
  // Turning the wheel away from the user moves the view up (or left).
  scrollBy(HScroll1, -pixels.x());
  scrollBy(VScroll1, -pixels.y());
}

}  // namespace pm
