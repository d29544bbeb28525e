#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr std::size_t kImageBytes = std::size_t{6000} * 4000 * 4;
constexpr int kClicks = 10;
constexpr int kMoves = 1000;

// The photograph window at 100 %, its middle in view, the flood fill tool
// current; null (and the case skipped) when the image does not fit in memory.
const bench::CanvasWindow* fillToolWindow(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return nullptr;
  window.showMiddleAt(100);
  window.main->SelectTool(kFloodFillTool);
  return &window;
}

// The flood fill tool on the whole single-colour 6000 x 4000 photograph
// window, through the canvas as the user clicks: press (with its undo copy
// of the image), the fill, the release and the repaint they cause. The
// foreground alternates between red and white so every click really fills
// the whole image. Compare with BM_Memcpy_6000x4000.
void BM_FloodFillClick_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow* found = fillToolWindow(state);
  if (!found) return;
  const bench::CanvasWindow& window = *found;
  frmMain& main = *window.main;
  const QPointF at = QRectF(window.visibleCanvas()).center();
  Colour paint = main.SelColor[0]->BackColor();
  for (auto _ : state) {
    paint = paint == kWhite ? RGB(255, 0, 0) : kWhite;
    main.SelColor[0]->setBackColor(paint);
    window.mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    window.mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  if (GetPixel(window.document->model().Buffer, 0, 0) != paint)
    state.SkipWithError("the fill missed");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}
BENCHMARK(BM_FloodFillClick_6000x4000)->Iterations(kClicks)->Unit(benchmark::kMillisecond);

// Held moves after the press has filled: the pointer roams over the area
// it just painted, which is already the foreground colour, so each move
// should cost next to nothing and repaint nothing. Set beside the memcpy of
// one image row.
void BM_FloodFillHeldMoveOverFilledArea_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow* found = fillToolWindow(state);
  if (!found) return;
  const bench::CanvasWindow& window = *found;
  frmMain& main = *window.main;
  const QRect view = window.visibleCanvas();
  const QPointF centre = QRectF(view).center();
  main.SelColor[0]->setBackColor(RGB(0, 0, 255));
  window.mouse(QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
  bench::PaintCounter counter(window.document->PaintArea);
  int i = 0;
  for (auto _ : state) {
    ++i;
    const QPointF at(view.left() + (7 * i) % view.width(), view.top() + (3 * i) % view.height());
    window.mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  }
  state.counters["canvas_paints_per_move"] =
      static_cast<double>(counter.paints) / static_cast<double>(state.iterations());
  window.mouse(QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 6000 * 4);
}
BENCHMARK(BM_FloodFillHeldMoveOverFilledArea_6000x4000)
    ->Iterations(kMoves)
    ->Unit(benchmark::kMicrosecond);

void BM_Memcpy_ImageRow_6000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, std::size_t{6000} * 4);
}
BENCHMARK(BM_Memcpy_ImageRow_6000)->Unit(benchmark::kMicrosecond);

}  // namespace
