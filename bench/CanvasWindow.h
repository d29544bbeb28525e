#pragma once

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QRect>

namespace pm {
class frmMain;
class frmPaint;
}  // namespace pm

namespace pm::bench {

// The program as the user paints on a photograph: the main window filling a
// 1920 x 1080 screen, one 6000 x 4000 document in it with its frame
// maximised. Made once per run on the offscreen platform; document is null
// when the image cannot be allocated.
struct CanvasWindow {
  frmMain* main = nullptr;
  frmPaint* document = nullptr;

  // Zooms the document to `zoom` % (a level: 10, 25, 50 or 100 to 1000 in
  // hundreds), scrolls to the middle of the canvas and
  // lets every repaint that asks for happen.
  void showMiddleAt(int zoom) const;
  // The inner canvas pixels the viewport shows.
  QRect visibleCanvas() const;
  // One mouse event to the canvas at an inner canvas position, as the window
  // system delivers it, and every repaint it asks for, painted before the
  // next event.
  void mouse(QEvent::Type type, QPointF inner, Qt::MouseButton button, Qt::MouseButtons held) const;
};

const CanvasWindow& canvasWindow();
// Whether the window holds its image; if not, the case is marked skipped.
bool hasImage(const CanvasWindow& window, benchmark::State& state);

// Counts the paint events a widget receives, to show that a case's repaints
// really happen inside the timed loop.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QObject* watched) { watched->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pm::bench
