#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "platform/PixelStore.h"
#include "shell/files/BackgroundSave.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/CanvasView.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;
using namespace pm::bench;

constexpr int kWidth = 16320, kHeight = 12240;
// Long enough to see the window through the busiest part of the save (the
// whole of a 200 MP PNG takes far longer); the save is then cancelled.
constexpr qint64 kWatchedMs = 8000;
// The same events first timed without a save, as long.
constexpr qint64 kIdleMs = 3000;

// A 200-megapixel photograph-like picture: every pixel unlike its neighbours,
// so the PNG encoder has real work to do.
QImage largePicture() {
  QImage image = allocatePixels(kWidth, kHeight);
  if (image.isNull()) return image;
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kWidth; ++x) row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
  }
  return image;
}

double percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
}

// The window while a 16320 x 12240 picture is saved as a PNG in the
// background: pen strokes across the canvas and key presses (the pen's
// letter, answered by the tool column) alternate, each timed from the event
// to the end of the repaints and queued work it brings (the save's progress
// included). Counters: the worst and the median time a key or a stroke step
// waited for its answer (the bound: 16 ms), the 99th percentile, each
// kind's worst, how many were timed in the seconds watched, and the same
// figures for the same events without a save just before (idle_...): on a
// busy machine the worst case comes from the machine, not from the save.
void BM_WindowDuringSave_16320x12240Png(benchmark::State& state) {
  const CanvasWindow& window = canvasWindow();
  if (!hasImage(window, state)) return;
  frmPaint& doc = *window.document;
  {
    QImage picture = largePicture();
    if (picture.isNull()) {
      state.SkipWithError("no memory for the picture");
      return;
    }
    showPicture(doc, picture);
  }
  doc.model().waitForRecord();
  window.main->SelectTool(kPenTool);
  window.showMiddleAt(100);
  const QRect view = window.visibleCanvas();
  QTemporaryDir dir;
  setSaveQuietWaitMs(0);

  // Strokes across the view and, every tenth step, the pen's letter, until
  // `going` says stop or `ms` have passed; each timed to the end of the
  // repaints and queued work it brings.
  int step = 0;
  const auto timeEvents = [&](qint64 ms, const auto& going, std::vector<double>& strokes,
                              std::vector<double>& keys) {
    QElapsedTimer watched;
    watched.start();
    QElapsedTimer timer;
    while (going() && watched.elapsed() < ms) {
      const QPointF at(view.left() + 20 + (step * 7) % (view.width() - 40),
                       view.top() + 20 + (step * 3) % (view.height() - 40));
      timer.start();
      if (step % 20 == 0)
        window.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
      else if (step % 20 == 19)
        window.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, {});
      else
        window.mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
      strokes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      if (step % 10 == 5) {
        timer.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QApplication::sendEvent(doc.PaintArea, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QApplication::sendEvent(doc.PaintArea, &release);
        QApplication::processEvents();
        keys.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
      }
      ++step;
    }
    return static_cast<double>(watched.elapsed()) / 1000;
  };

  // The same events with no save, for comparison on this machine as it is.
  std::vector<double> idleStrokes, idleKeys;
  timeEvents(
      kIdleMs, [] { return true; }, idleStrokes, idleKeys);
  doc.model().waitForRecord();

  std::vector<double> strokes, keys;
  for (auto _ : state) {
    doc.model().SaveType = PictureType::Png;
    writeDocument(doc, dir.filePath(QStringLiteral("large.png")));
    state.counters["watched_s"] = timeEvents(
        kWatchedMs, [&doc] { return saving(doc); }, strokes, keys);
    cancelSaves(doc);
    waitForSaves(doc);
  }
  std::vector<double> all = strokes;
  all.insert(all.end(), keys.begin(), keys.end());
  std::vector<double> idle = idleStrokes;
  idle.insert(idle.end(), idleKeys.begin(), idleKeys.end());
  state.counters["worst_ms"] = percentile(all, 1.0);
  state.counters["p99_ms"] = percentile(all, 0.99);
  state.counters["median_ms"] = percentile(all, 0.5);
  state.counters["stroke_worst_ms"] = percentile(strokes, 1.0);
  state.counters["key_worst_ms"] = percentile(keys, 1.0);
  state.counters["events"] = static_cast<double>(all.size());
  state.counters["idle_worst_ms"] = percentile(idle, 1.0);
  state.counters["idle_p99_ms"] = percentile(idle, 0.99);
  state.counters["idle_median_ms"] = percentile(idle, 0.5);
  setSaveQuietWaitMs(1000 / 60);
  // The other cases paint on the usual photograph.
  showPicture(doc, photograph());
}
BENCHMARK(BM_WindowDuringSave_16320x12240Png)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
