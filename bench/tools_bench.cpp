#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdint>
#include <memory>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "document/FloatingSelection.h"
#include "document/UndoCopy.h"
#include "options/StyleSetters.h"
#include "platform/Surface.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;
constexpr int kMoves = 1000;
constexpr int kPenWidth = 100;

// The pen's footprint on one move: about a hundred rows of a hundred-odd
// pixels.
constexpr std::size_t kMoveBytes = std::size_t{kPenWidth} * (kPenWidth + 8) * 4;

// A triangle wave: 0, 1, ..., span - 1, span, span - 1, ..., 0, 1, ...
int backAndForth(int n, int span) {
  const int t = n % (2 * span);
  return t <= span ? t : 2 * span - t;
}

// One move of a freehand drag with the left button held, as the user makes
// it: the mouse event to the canvas, the width-100 segment of about 6 pixels
// on a 24-megapixel image, the labels, and the repaint it causes, painted
// and flushed before the next move. With `selectAll` the whole canvas floats
// as a selection, as after Select All: the pen paints into it and the view
// composes it into the image where the pen touched. At 25 % the same pointer
// path paints four times the image pixels, and the view takes them in
// through its reduced copy.
void freehandMoves(benchmark::State& state, bool selectAll, bool grid = false) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(static_cast<int>(state.range(0)));
  frmMain& main = *window.main;
  frmPaint& doc = *window.document;
  if (selectAll &&
      !liftSelection(doc.model(),
                     QRectF(0, 0, doc.PaintArea->innerWidth(), doc.PaintArea->innerHeight()),
                     doc.backgroundColour())) {
    state.SkipWithError("no memory for the selection");
    return;
  }
  main.state().PixelGrid = grid;
  main.SelectTool(kPenTool);
  SetPenStyle(main.state(), main.controls(), 0);
  main.state().SelectorValue[4].Value = kPenWidth;

  // The path zigzags inside the view, clear of its edges.
  QWidget* canvas = doc.PaintArea;
  const QRect view = window.visibleCanvas().adjusted(kPenWidth, kPenWidth, -kPenWidth, -kPenWidth);
  int i = 0;
  const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
    window.mouse(type,
                 QPointF(view.left() + backAndForth(5 * i, view.width()),
                         view.top() + backAndForth(3 * i, view.height())),
                 button, held);
  };
  send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
  bench::PaintCounter counter(canvas);
  for (auto _ : state) {
    ++i;
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  }
  state.counters["canvas_paints_per_move"] =
      static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
  send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
  dropSelection(doc.model());
  main.state().PixelGrid = false;
  benchmark::DoNotOptimize(doc.model().Buffer.image().constBits());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kMoveBytes);
}

void BM_FreehandMove_6000x4000_Width100(benchmark::State& state) { freehandMoves(state, false); }
BENCHMARK(BM_FreehandMove_6000x4000_Width100)
    ->Arg(25)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(kMoves)
    ->Unit(benchmark::kMicrosecond);

// The same with the pixel grid drawn over the canvas (Ver > Cuadrícula).
void BM_FreehandMoveGrid_6000x4000_Width100(benchmark::State& state) {
  freehandMoves(state, false, true);
}
BENCHMARK(BM_FreehandMoveGrid_6000x4000_Width100)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(kMoves)
    ->Unit(benchmark::kMicrosecond);

void BM_FreehandMoveInSelectAll_6000x4000_Width100(benchmark::State& state) {
  freehandMoves(state, true);
}
BENCHMARK(BM_FreehandMoveInSelectAll_6000x4000_Width100)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(kMoves)
    ->Unit(benchmark::kMicrosecond);

void BM_Memcpy_PenMoveFootprint(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kMoveBytes);
}
BENCHMARK(BM_Memcpy_PenMoveFootprint)->Unit(benchmark::kMicrosecond);

// The undo copy taken at every left press, the undo surface already of the
// image's size (every press after the first).
void BM_UndoSnapshot_6000x4000(benchmark::State& state) {
  Surface buffer(FrameKind::Flat, kWidth, kHeight, kWhite);
  Surface undo(FrameKind::Flat);
  TakeUndoSnapshot(undo, buffer);
  for (auto _ : state) {
    TakeUndoSnapshot(undo, buffer);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}
BENCHMARK(BM_UndoSnapshot_6000x4000)->Unit(benchmark::kMillisecond);

// The first press on a new image: the undo surface takes the image's size.
void BM_UndoSnapshot_FirstOfItsSize_6000x4000(benchmark::State& state) {
  Surface buffer(FrameKind::Flat, kWidth, kHeight, kWhite);
  for (auto _ : state) {
    state.PauseTiming();
    auto undo = std::make_unique<Surface>(FrameKind::Flat);
    state.ResumeTiming();
    TakeUndoSnapshot(*undo, buffer);
    benchmark::ClobberMemory();
    state.PauseTiming();
    undo.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}
BENCHMARK(BM_UndoSnapshot_FirstOfItsSize_6000x4000)->Unit(benchmark::kMillisecond);

// The Undo command's exchange reads and writes both surfaces.
void BM_UndoExchange_6000x4000(benchmark::State& state) {
  Surface buffer(FrameKind::Flat, kWidth, kHeight, kWhite);
  Surface undo(FrameKind::Flat);
  TakeUndoSnapshot(undo, buffer);
  for (auto _ : state) {
    exchangeWithUndo(undo, buffer);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}
BENCHMARK(BM_UndoExchange_6000x4000)->Unit(benchmark::kMillisecond);

void BM_Memcpy_UndoImage_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_UndoImage_6000x4000)->Unit(benchmark::kMillisecond);

}  // namespace
