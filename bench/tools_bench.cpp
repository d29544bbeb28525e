#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>
#include <memory>

#include "BenchSupport.h"
#include "platform/Dialogs.h"
#include "platform/Surface.h"
#include "shell/Undo.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"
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

// One move of a freehand drag with the left button held, as the canvas
// delivers it: dispatch, a width-100 segment of about 6 pixels on a
// 24-megapixel image, the labels and the repaint request.
void BM_FreehandMove_6000x4000_Width100(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 1;
  char name[] = "paint-morvane-bench";
  char* argv[] = {name, nullptr};
  std::unique_ptr<QApplication> app;
  if (!QApplication::instance()) app = std::make_unique<QApplication>(argc, argv);

  QtDialogs dialogs;
  frmMain main(dialogs);
  main.Load();
  main.show();
  frmPaint* doc = main.createDocument();
  if (!doc->setImageSize(kWidth, kHeight)) {
    state.SkipWithError("no memory for the image");
    return;
  }
  main.showDocument(doc);
  main.SelectTool(kPenTool);
  main.state().SelectorValue[4].Value = kPenWidth;

  doc->PaintArea_MouseDown(Qt::LeftButton, 100, 100);
  int i = 0;
  for (auto _ : state) {
    ++i;
    doc->PaintArea_MouseMove(Qt::LeftButton, 100 + 5 * i, 100 + 3 * i);
  }
  doc->PaintArea_MouseUp(Qt::LeftButton, 100 + 5 * i, 100 + 3 * i);
  benchmark::DoNotOptimize(doc->Buffer.image().constBits());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kMoveBytes);
}
BENCHMARK(BM_FreehandMove_6000x4000_Width100)->Iterations(kMoves)->Unit(benchmark::kMicrosecond);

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
