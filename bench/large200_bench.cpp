// The everyday work of the 24-megapixel cases on a 200-megapixel photograph
// (16320 x 12240): a pen move, a band move and an airbrush dab with their
// repaints, the whole-image commands through the menu, and what the
// document holds after twenty strokes. Compare the commands with
// BM_Memcpy_Image_16320x12240 (bench/pyramid_bench.cpp).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdint>

#include "CanvasWindow.h"
#include "DragCases.h"
#include "document/Tiles.h"
#include "options/StyleSetters.h"
#include "platform/PixelStore.h"
#include "shell/view/frmPaint.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr int kWidth = 16320, kHeight = 12240;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;
constexpr int kPenWidth = 100;

// The canvas window's document holds the 200-megapixel picture, as if just
// opened, while the case runs; its own picture comes back afterwards.
class LargePicture {
 public:
  explicit LargePicture(benchmark::State& state) : window_(bench::canvasWindow()) {
    if (!bench::hasImage(window_, state)) return;
    frmPaint& doc = *window_.document;
    original_ = doc.model().Buffer.image();
    QImage picture = allocatePixels(kWidth, kHeight);
    if (picture.isNull()) {
      state.SkipWithError("no memory for a 200-megapixel picture");
      return;
    }
    for (int y = 0; y < kHeight; ++y) {
      auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < kWidth; ++x) row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
    }
    doc.model().Buffer.setPicture(picture);
    doc.model().beginHistory(QStringLiteral("Abrir"));
    doc.resizeCanvas();
    doc.layoutPass();
    doc.model().waitForRecord();
    QApplication::processEvents();
    ready_ = true;
  }
  ~LargePicture() {
    if (ready_) bench::showPicture(*window_.document, original_);
  }
  bool ready() const { return ready_; }
  const bench::CanvasWindow& window() const { return window_; }

 private:
  const bench::CanvasWindow& window_;
  QImage original_;
  bool ready_ = false;
};

// A triangle wave: 0, 1, ..., span - 1, span, span - 1, ..., 0, 1, ...
int backAndForth(int n, int span) {
  const int t = n % (2 * span);
  return t <= span ? t : 2 * span - t;
}

// The view at 100 % in the middle of the picture, and the pen of `width`.
frmMain& penAt100(const bench::CanvasWindow& window, int width) {
  window.showMiddleAt(100);
  frmMain& main = *window.main;
  main.SelectTool(kPenTool);
  SetPenStyle(main.state(), main.controls(), 0);
  main.state().SelectorValue[4].Value = width;
  return main;
}

// One move of a width-100 pen drag at 100 %, with its repaint. Bound: 0.3 ms.
void BM_Large_PenMove_16320x12240(benchmark::State& state) {
  LargePicture large(state);
  if (!large.ready()) return;
  const bench::CanvasWindow& window = large.window();
  penAt100(window, kPenWidth);
  const QRect view = window.visibleCanvas().adjusted(kPenWidth, kPenWidth, -kPenWidth, -kPenWidth);
  int i = 0;
  const auto at = [&] {
    return QPointF(view.left() + backAndForth(5 * i, view.width()),
                   view.top() + backAndForth(3 * i, view.height()));
  };
  window.mouse(QEvent::MouseButtonPress, at(), Qt::LeftButton, Qt::LeftButton);
  for (auto _ : state) {
    ++i;
    window.mouse(QEvent::MouseMove, at(), Qt::NoButton, Qt::LeftButton);
  }
  window.mouse(QEvent::MouseButtonRelease, at(), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_Large_PenMove_16320x12240)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// One move of a rectangle's band over most of the view. Bound: 0.3 ms.
void BM_Large_RectangleBandMove_16320x12240(benchmark::State& state) {
  LargePicture large(state);
  if (!large.ready()) return;
  bench::bandMoves(state, kRectangleTool);
}
BENCHMARK(BM_Large_RectangleBandMove_16320x12240)->Arg(100)->Unit(benchmark::kMicrosecond);

// One airbrush dab of size 20 per move, painted before the next. Bound: 0.3 ms.
void BM_Large_AirbrushDab_16320x12240(benchmark::State& state) {
  LargePicture large(state);
  if (!large.ready()) return;
  const bench::CanvasWindow& window = large.window();
  window.showMiddleAt(100);
  frmMain& main = *window.main;
  main.SelectTool(kAirbrushTool);
  main.state().SelectorValue[2].Value = 20;
  main.state().SelectorValue[0].Value = 50;
  const QPointF middle = QRectF(window.visibleCanvas()).center();
  int i = 0;
  const auto at = [&] { return middle + QPointF(i % 17 * 3 - 24, i % 13 * 3 - 18); };
  window.mouse(QEvent::MouseButtonPress, at(), Qt::LeftButton, Qt::LeftButton);
  for (auto _ : state) {
    ++i;
    window.mouse(QEvent::MouseMove, at(), Qt::NoButton, Qt::LeftButton);
  }
  window.mouse(QEvent::MouseButtonRelease, at(), Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_Large_AirbrushDab_16320x12240)->Unit(benchmark::kMicrosecond);

// Invert (0), turn right (1) and flip left to right (2) through the menu at
// 100 %: the undo copy, the pass, the repaint and the state recorded. The
// copy of the state's tiles that goes on on another thread afterwards is
// waited for outside the timing, as a user's next command would meet it
// finished. Bound: 3 x memcpy of the image.
void BM_Large_Command_16320x12240(benchmark::State& state) {
  LargePicture large(state);
  if (!large.ready()) return;
  const bench::CanvasWindow& window = large.window();
  window.showMiddleAt(100);
  frmMain& main = *window.main;
  QAction* const items[] = {main.InvertImage, main.TurnRight, main.FlipHorizontal};
  QAction* item = items[state.range(0)];
  for (auto _ : state) {
    bench::betweenCommands(state, *window.document);
    item->trigger();
    QApplication::processEvents();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}
BENCHMARK(BM_Large_Command_16320x12240)
    ->ArgNames({"invert0_turn1_flip2"})
    ->DenseRange(0, 2)
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Twenty pen strokes across the photograph: what the document holds (the
// image and its history), beside the bound (the image + the tiles the
// strokes touched + 10 % + 100 MB).
void BM_Large_MemoryAfter20Strokes_16320x12240(benchmark::State& state) {
  LargePicture large(state);
  if (!large.ready()) return;
  const bench::CanvasWindow& window = large.window();
  penAt100(window, 10);
  const QRect view = window.visibleCanvas().adjusted(20, 20, -20, -20);
  frmPaint& doc = *window.document;
  for (auto _ : state) {
    for (int stroke = 0; stroke < 20; ++stroke) {
      const double y = view.top() + view.height() * stroke / 20.0;
      window.mouse(QEvent::MouseButtonPress, QPointF(view.left(), y), Qt::LeftButton,
                   Qt::LeftButton);
      window.mouse(QEvent::MouseMove, QPointF(view.right(), y), Qt::NoButton, Qt::LeftButton);
      window.mouse(QEvent::MouseButtonRelease, QPointF(view.right(), y), Qt::LeftButton,
                   Qt::NoButton);
    }
    doc.model().waitForRecord();
  }
  // Each stroke crosses the view within one or two rows of tiles.
  const double touched =
      20.0 * 2 * kTileSize * kTileSize * 4 * ((view.width() + kTileSize - 1) / kTileSize + 1);
  const double held =
      static_cast<double>(kImageBytes) + static_cast<double>(doc.model().history().bytes());
  const double bound = kImageBytes + touched + 0.1 * kImageBytes + 100e6;
  state.counters["held_MB"] = held / 1e6;
  state.counters["bound_MB"] = bound / 1e6;
  state.counters["held_over_bound"] = held / bound;
}
BENCHMARK(BM_Large_MemoryAfter20Strokes_16320x12240)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
