#include <benchmark/benchmark.h>

#include <QPointF>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "DragCases.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;

// One blend at 100 %, as the user makes it: the press (with its undo copy)
// and one move happen outside the timing; the release is timed, with every
// line drawn, the state recorded and the repaint of the view it causes. Each
// blend runs the other way from the last, so each changes the image.
void blend(benchmark::State& state, QPointF from, QPointF to) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  window.main->SelectTool(kGradientTool);
  bench::timedReleases(state, from, to, true);
}

// Corner to corner: about 14 400 lines, each crossing the image.
void BM_GradientCornerToCorner_6000x4000(benchmark::State& state) {
  blend(state, QPointF(0.5, 0.5), QPointF(kWidth - 0.5, kHeight - 0.5));
}
BENCHMARK(BM_GradientCornerToCorner_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Straight down from the top edge to the bottom one, the commonest blend:
// 4000 lines, each a row of the image.
void BM_GradientTopToBottom_6000x4000(benchmark::State& state) {
  blend(state, QPointF(kWidth / 2.0, 0.5), QPointF(kWidth / 2.0, kHeight - 0.5));
}
BENCHMARK(BM_GradientTopToBottom_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// From as far above and left of the image as the image coordinates reach to
// as far below and right: a band about 92 000 pixels long, some 185 000
// lines, of which only those of the corner-to-corner case meet the image.
void BM_GradientFarOutside_6000x4000(benchmark::State& state) {
  blend(state, QPointF(-32000, -32000), QPointF(32000, 32000));
}
BENCHMARK(BM_GradientFarOutside_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy_GradientImage_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_GradientImage_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One move of the drag: the band moved, the angle label rewritten and the
// repaint of where the band was and where it is.
void BM_GradientBandMove_6000x4000(benchmark::State& state) {
  bench::bandMoves(state, kGradientTool);
}
BENCHMARK(BM_GradientBandMove_6000x4000)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
