#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "platform/PictureBox.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr double kPressure = 50;

// The bytes of a dab's square: the disc's rectangle, where the view is
// composed and repainted.
std::size_t dabBytes(int size) {
  const std::size_t side = 2 * static_cast<std::size_t>(size) + 1;
  return side * side * 4;
}

void setBrush(frmMain& main, int tool, int size) {
  main.SelectTool(tool);
  AppState& state = main.state();
  const int sizeSelector = tool == kAirbrushTool ? 2 : tool == kBrightenTool ? 3 : 8;
  state.SelectorValue[sizeSelector].Value = size;
  state.SelectorValue[0].Value = state.SelectorValue[1].Value = kPressure;
  // A colour with three different channels: the airbrush's dearest case.
  main.SelColor[0]->setBackColor(RGB(255, 128, 0));
}

// One dab per move of a drag over a 6000 x 4000 image at 100 %, each at a
// new place in the middle of the view: the mouse event to the canvas, the
// dab and the repaint it schedules are timed. With `painted` the repaint is
// painted inside the timing too, before the next move, as the user sees it;
// without, it is painted outside the timing.
void dabs(benchmark::State& state, int tool, bool painted) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  const int size = static_cast<int>(state.range(0));
  setBrush(*window.main, tool, size);
  QWidget* canvas = window.document->PaintArea;
  const QPointF middle = QRectF(window.visibleCanvas()).center();
  int i = 0;
  const auto at = [&] { return middle + QPointF(i % 17 * 3 - 24, i % 13 * 3 - 18); };
  window.mouse(QEvent::MouseButtonPress, at(), Qt::LeftButton, Qt::LeftButton);
  bench::PaintCounter counter(canvas);
  for (auto _ : state) {
    ++i;
    if (painted) {
      window.mouse(QEvent::MouseMove, at(), Qt::NoButton, Qt::LeftButton);
      continue;
    }
    const QPointF widget = at() + QPointF(1, 1);
    QMouseEvent move(QEvent::MouseMove, widget, canvas->mapToGlobal(widget), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    state.PauseTiming();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["canvas_paints_per_dab"] =
      static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
  window.mouse(QEvent::MouseButtonRelease, at(), Qt::LeftButton, Qt::NoButton);
  benchmark::DoNotOptimize(window.document->model().Buffer.image().constBits());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(dabBytes(size)));
}

void BM_AirbrushDab_6000x4000(benchmark::State& s) { dabs(s, kAirbrushTool, false); }
void BM_BrightenDab_6000x4000(benchmark::State& s) { dabs(s, kBrightenTool, false); }
void BM_BlurDab_6000x4000(benchmark::State& s) { dabs(s, kBlurTool, false); }
void BM_AirbrushDabPainted_6000x4000(benchmark::State& s) { dabs(s, kAirbrushTool, true); }
void BM_BrightenDabPainted_6000x4000(benchmark::State& s) { dabs(s, kBrightenTool, true); }
void BM_BlurDabPainted_6000x4000(benchmark::State& s) { dabs(s, kBlurTool, true); }

// Sizes 25, 50 and 100: the cost of a dab follows its area.
#define PM_DAB_SIZES ->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_AirbrushDab_6000x4000) PM_DAB_SIZES;
BENCHMARK(BM_BrightenDab_6000x4000) PM_DAB_SIZES;
BENCHMARK(BM_BlurDab_6000x4000) PM_DAB_SIZES;
BENCHMARK(BM_AirbrushDabPainted_6000x4000)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrightenDabPainted_6000x4000)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlurDabPainted_6000x4000)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_Memcpy_DabSquare(benchmark::State& state) {
  bench::memcpyBytes(state, dabBytes(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Memcpy_DabSquare) PM_DAB_SIZES;

}  // namespace
