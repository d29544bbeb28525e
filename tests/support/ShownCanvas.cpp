/*
 * Yields two images of the same visible canvas part, one grabbed from the screen and one rendered
 * anew, both as RGB32 so they compare pixel for pixel.
 */
#include "support/ShownCanvas.h"

#include <QApplication>
#include <QScreen>

#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"

namespace pm::test {

QRect visibleCanvas(frmPaint& doc) {
  CanvasView& canvas = *doc.PaintArea;
  const QRect inner(1, 1, canvas.innerWidth(), canvas.innerHeight());
  // Inner pixels start at widget position (1, 1), so shifting by -1 makes that pixel (0, 0).
  return (canvas.visibleRegion().boundingRect() & inner).translated(-1, -1);
}

QImage shownCanvas(frmPaint& doc) {
  QApplication::processEvents();
  QWidget* window = doc.window();
  const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
  const QRect part = visibleCanvas(doc);
  const QPoint at = doc.PaintArea->mapTo(window, part.topLeft() + QPoint(1, 1));
  return shown.copy(QRect(at, part.size())).convertToFormat(QImage::Format_RGB32);
}

QImage expectedCanvas(frmPaint& doc) {
  return doc.PaintArea->render(visibleCanvas(doc)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace pm::test
