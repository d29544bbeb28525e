#include <benchmark/benchmark.h>

#include <QPointF>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "DragCases.h"
#include "options/StyleSetters.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;
constexpr int kFillOnly = 2, kBorderOnly = 0;

// One rectangle or ellipse over the whole image at 100 %, as the user draws
// it: the press (with its undo copy) and one move happen outside the timing;
// the release is timed, with the drawing, the composing and the repaint of
// the view it causes.
void wholeImageShape(benchmark::State& state, int tool, int style, double border) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  frmMain& main = *window.main;
  main.SelectTool(tool);
  SetShapeStyle(main.state(), main.controls(), style);
  main.state().SelectorValue[5].Value = border;
  main.state().SelectorValue[6].Value = border;
  // Exactly image pixel (0, 0) and the pixel past the last one, so the
  // ellipse's box is the whole image and the box covers it.
  const QPointF from(0.5, 0.5);
  const QPointF to(tool == kCircleTool ? kWidth + 0.5 : kWidth - 0.5,
                   tool == kCircleTool ? kHeight + 0.5 : kHeight - 0.5);
  bench::timedReleases(state, from, to);
}

void BM_FilledRectangle_6000x4000(benchmark::State& state) {
  wholeImageShape(state, kRectangleTool, kFillOnly, 1);
}
BENCHMARK(BM_FilledRectangle_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FilledEllipse_6000x4000(benchmark::State& state) {
  wholeImageShape(state, kCircleTool, kFillOnly, 1);
}
BENCHMARK(BM_FilledEllipse_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EllipseOutline_6000x4000_Width100(benchmark::State& state) {
  wholeImageShape(state, kCircleTool, kBorderOnly, 100);
}
BENCHMARK(BM_EllipseOutline_6000x4000_Width100)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy_ShapeImage_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_ShapeImage_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RectangleBandMove_6000x4000(benchmark::State& state) {
  bench::bandMoves(state, kRectangleTool);
}
BENCHMARK(BM_RectangleBandMove_6000x4000)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

// The same band held square about its centre by Shift and Control.
void BM_RectangleBandMoveShiftCtrl_6000x4000(benchmark::State& state) {
  bench::bandMoves(state, kRectangleTool, Qt::ShiftModifier | Qt::ControlModifier);
}
BENCHMARK(BM_RectangleBandMoveShiftCtrl_6000x4000)
    ->Arg(100)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

void BM_EllipseBandMoveShift_6000x4000(benchmark::State& state) {
  bench::bandMoves(state, kCircleTool, Qt::ShiftModifier);
}
BENCHMARK(BM_EllipseBandMoveShift_6000x4000)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_EllipseBandMove_6000x4000(benchmark::State& state) { bench::bandMoves(state, kCircleTool); }
BENCHMARK(BM_EllipseBandMove_6000x4000)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_CropBandMove_6000x4000(benchmark::State& state) { bench::bandMoves(state, kCropTool); }
BENCHMARK(BM_CropBandMove_6000x4000)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
