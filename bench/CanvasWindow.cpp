#include "CanvasWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "BenchSupport.h"
#include "platform/Dialogs.h"
#include "platform/PixelStore.h"
#include "shell/recovery/RecoveryKeeper.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"

namespace pm::bench {

namespace {

constexpr int kScreenWidth = 1920, kScreenHeight = 1080;
constexpr int kImageWidth = 6000, kImageHeight = 4000;
constexpr int kLongerThanAnyRunMs = 600000;

CanvasWindow makeCanvasWindow() {
  // The window lives until the benchmark program ends, like the application.
  ensureApplication();
  static QtDialogs dialogs;
  auto* main = new frmMain(dialogs);
  // The recovery writer compresses a changed image for a second or two on
  // the other core a few seconds after a change; its own benchmarks time it.
  // Here it waits longer than any run lasts, so that every case is timed on
  // a machine doing nothing else.
  main->recoveryKeeper()->setDelay(kLongerThanAnyRunMs);
  main->Load();
  main->resize(kScreenWidth, kScreenHeight);
  main->show();
  frmPaint* document = main->createDocument();
  if (!document->setImageSize(kImageWidth, kImageHeight)) return {main, nullptr};
  main->showDocument(document);
  document->frameWindow()->showMaximized();
  QApplication::processEvents();
  return {main, document};
}

}  // namespace

const QImage& photograph() {
  static const QImage photo = [] {
    QImage image = allocatePixels(kImageWidth, kImageHeight);
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
    }
    return image;
  }();
  return photo;
}

void showPicture(frmPaint& doc, const QImage& picture) {
  doc.model().Buffer.setPicture(copyOfArea(picture, picture.rect()));
  doc.model().beginHistory(QStringLiteral("Abrir"));
  doc.resizeCanvas();
  doc.layoutPass();
  QApplication::processEvents();
}

void betweenCommands(benchmark::State& state, frmPaint& doc) {
  state.PauseTiming();
  doc.model().waitForRecord();
  state.ResumeTiming();
}

const CanvasWindow& canvasWindow() {
  static const CanvasWindow window = makeCanvasWindow();
  return window;
}

void CanvasWindow::showMiddleAt(int zoom) const {
  frmPaint& doc = *document;
  doc.setZoom(zoom, 0, 0);
  doc.HScroll1->setValue(doc.HScroll1->maximum() / 2);
  doc.VScroll1->setValue(doc.VScroll1->maximum() / 2);
  QApplication::processEvents();
}

QRect CanvasWindow::visibleCanvas() const {
  CanvasView& canvas = *document->PaintArea;
  const QRect inner(1, 1, canvas.innerWidth(), canvas.innerHeight());
  return (canvas.visibleRegion().boundingRect() & inner).translated(-1, -1);
}

void CanvasWindow::mouse(QEvent::Type type, QPointF inner, Qt::MouseButton button,
                         Qt::MouseButtons held, Qt::KeyboardModifiers keys) const {
  QWidget* canvas = document->PaintArea;
  // Widget pixels: the inner canvas starts past the one-pixel frame.
  const QPointF at = inner + QPointF(1, 1);
  QMouseEvent event(type, at, canvas->mapToGlobal(at), button, held, keys);
  QApplication::sendEvent(canvas, &event);
  QApplication::processEvents();
}

bool hasImage(const CanvasWindow& window, benchmark::State& state) {
  if (window.document) return true;
  state.SkipWithError("no memory for the image");
  return false;
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) ++paints;
  return QObject::eventFilter(watched, event);
}

}  // namespace pm::bench
