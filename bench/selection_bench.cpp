#include <benchmark/benchmark.h>

#include <QRectF>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "document/FloatingSelection.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr int kSide = 2000;
constexpr std::size_t kSelectionBytes = std::size_t{kSide} * kSide * 4;
constexpr std::size_t kImageBytes = std::size_t{6000} * 4000 * 4;

// One move of the Cursor tool dragging a 2000 x 2000 selection in the middle
// of the view, as the user makes it: the mouse event, the pixels put back,
// moved and composed, and the repaint. Arguments: the zoom, and the canvas
// pixels each move covers (at 100 % two canvas columns share an image
// column, so a step of 2 is one image pixel); at 300 % a one-pixel step
// stays within one image pixel, so the selection does not move at all.
void BM_CursorMove_2000x2000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  const int zoom = static_cast<int>(state.range(0));
  const int step = static_cast<int>(state.range(1));
  window.showMiddleAt(zoom);
  frmPaint& doc = *window.document;
  const QRect view = window.visibleCanvas();
  const double k = zoom / 100.0;
  const QPointF middle = QRectF(view).center();
  if (!liftSelection(
          doc.model(),
          QRectF(middle.x() - kSide * k / 2, middle.y() - kSide * k / 2, kSide * k, kSide * k),
          doc.backgroundColour())) {
    state.SkipWithError("no memory for the selection");
    return;
  }
  window.main->SelectTool(kCursorTool);
  // One canvas pixel into an image pixel, so a one-pixel step at 300 % stays
  // on it.
  const QPointF press(static_cast<int>(middle.x() / k) * k + 1,
                      static_cast<int>(middle.y() / k) * k + 1);
  window.mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  bench::PaintCounter counter(doc.PaintArea);
  int i = 0;
  for (auto _ : state) {
    ++i;
    window.mouse(QEvent::MouseMove, press + QPointF(i % 2 * step, 0), Qt::NoButton, Qt::LeftButton);
  }
  state.counters["canvas_paints_per_move"] =
      static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
  window.mouse(QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
  dropSelection(doc.model());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSelectionBytes);
}
BENCHMARK(BM_CursorMove_2000x2000)
    ->Args({100, 2})
    ->Args({300, 3})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_Memcpy_Selection_2000x2000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kSelectionBytes);
}
BENCHMARK(BM_Memcpy_Selection_2000x2000)->Unit(benchmark::kMicrosecond);

// Lifting the whole image into a selection, as Select All does.
void BM_LiftWholeImage_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  frmPaint& doc = *window.document;
  const QRectF all(0, 0, doc.PaintArea->innerWidth(), doc.PaintArea->innerHeight());
  for (auto _ : state) {
    if (!liftSelection(doc.model(), all, doc.backgroundColour()))
      state.SkipWithError("no memory for the selection");
    benchmark::ClobberMemory();
  }
  dropSelection(doc.model());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}
BENCHMARK(BM_LiftWholeImage_6000x4000)->Unit(benchmark::kMillisecond);

void BM_Memcpy_Image_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_Image_6000x4000)->Unit(benchmark::kMillisecond);

}  // namespace
