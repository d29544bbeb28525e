#pragma once

#include <benchmark/benchmark.h>

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>

#include "shell/view/frmPaint.h"
#include "shell/window/frmMain.h"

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
  // next event. `keys` are the modifiers held meanwhile.
  void mouse(QEvent::Type type, QPointF inner, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers keys = Qt::NoModifier) const;
};

const CanvasWindow& canvasWindow();

// A 6000 x 4000 photograph-like picture (every pixel unlike its neighbours),
// made once.
const QImage& photograph();
// Puts a picture into a document as if just opened (its history starting
// there), the canvas following at the zoom shown. Like an opened picture it
// has a store of its own, so a command writing in place writes where an
// opened picture's pixels are, not into the copy a write to a shared image
// makes.
void showPicture(frmPaint& doc, const QImage& picture);
// What a user does between two commands, outside the timing: the copy of the
// last state's tiles, which goes on on another thread after a command has
// shown its result, finishes.
void betweenCommands(benchmark::State& state, frmPaint& doc);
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
