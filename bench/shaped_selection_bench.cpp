#include <benchmark/benchmark.h>

#include <QRectF>
#include <cmath>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "platform/PixelStore.h"
#include "platform/Raster.h"
#include "platform/ShapeMasks.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "tools/AppState.h"
#include "tools/ToolTable.h"

namespace {

using namespace pm;

constexpr int kSide = 2000;
constexpr std::size_t kSelectionBytes = std::size_t{kSide} * kSide * 4;

// One move of the Cursor tool dragging an elliptical 2000 x 2000 selection
// in the middle of the view at 100 %: the mouse event, the pixels put back,
// moved and composed through the mask, and the repaint. Compare with
// BM_Memcpy_Selection_2000x2000 and BM_CursorMove_2000x2000.
void BM_CursorMove_Ellipse_2000x2000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  frmPaint& doc = *window.document;
  const QPointF middle = QRectF(window.visibleCanvas()).center();
  const QRect box(static_cast<int>(middle.x()) - kSide / 2,
                  static_cast<int>(middle.y()) - kSide / 2, kSide, kSide);
  if (!liftShapedSelection(doc.model(), box, ellipseMask(box.size()), doc.backgroundColour())) {
    state.SkipWithError("no memory for the selection");
    return;
  }
  window.main->SelectTool(kCursorTool);
  const QPointF press(static_cast<int>(middle.x()) + 0.5, static_cast<int>(middle.y()) + 0.5);
  window.mouse(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
  int i = 0;
  for (auto _ : state) {
    ++i;
    window.mouse(QEvent::MouseMove, press + QPointF(i % 2, 0), Qt::NoButton, Qt::LeftButton);
  }
  window.mouse(QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
  dropSelection(doc.model());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSelectionBytes);
}
BENCHMARK(BM_CursorMove_Ellipse_2000x2000)->Unit(benchmark::kMicrosecond);

// One move of a lasso being drawn on the 24 MP photo at 100 %: the path
// grows by a side and only that side is repainted. Bound: 0.3 ms.
void BM_LassoMove_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  window.main->SelectTool(kSelectAreaTool);
  window.main->state().SelectShape = kSelectLasso;
  const QPointF middle = QRectF(window.visibleCanvas()).center();
  window.mouse(QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
  int i = 0;
  for (auto _ : state) {
    ++i;
    // Round and round a circle of 300 pixels, a few pixels a move.
    const double angle = i * 0.01;
    window.mouse(
        QEvent::MouseMove,
        middle + QPointF(300 * std::cos(angle), 300 * std::sin(angle)) * (1 + (i / 630) % 2 * 0.1),
        Qt::NoButton, Qt::LeftButton);
  }
  // The release selects what the path holds; it is no part of a move.
  window.main->state().SelectShape = kSelectRectangle;
  window.mouse(QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
  dropSelection(window.document->model());
}
BENCHMARK(BM_LassoMove_6000x4000)->Unit(benchmark::kMicrosecond);

// The magic wand on the photo, tolerance 32, clicked in the middle: the
// area found, cut to its box. Compare with BM_Memcpy_6000x4000.
void BM_MagicWand_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  const QImage& image = window.document->model().Buffer.image();
  const int tolerance = static_cast<int>(state.range(0));
  std::int64_t selected = 0;
  for (auto _ : state) {
    QRect box;
    QImage mask = RegionAlike(image, image.width() / 2, image.height() / 2, tolerance, &box);
    box = mask.rect();
    mask = trimmedMask(mask, box);
    selected = std::int64_t{box.width()} * box.height();
    benchmark::DoNotOptimize(mask);
  }
  state.counters["box_pixels"] = static_cast<double>(selected);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * image.sizeInBytes());
}
BENCHMARK(BM_MagicWand_6000x4000)->Arg(32)->Arg(255)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

using namespace pm;

// The document's part of the same move, no window: the pixels put back,
// the record moved and the selection composed. Argument: 1 an ellipse, 0
// a rectangle. Compare with BM_Memcpy_Selection_2000x2000.
void BM_MoveSelection_2000x2000(benchmark::State& state) {
  Document document;
  document.Buffer.setPicture(allocatePixels(3000, 3000));
  if (document.Buffer.image().isNull()) {
    state.SkipWithError("no memory for the image");
    return;
  }
  document.Buffer.image().fill(0xff336699);
  const QRect box(500, 500, kSide, kSide);
  const QImage mask = state.range(0) ? ellipseMask(box.size()) : QImage();
  if (!liftShapedSelection(document, box, mask, kWhite)) {
    state.SkipWithError("no memory for the selection");
    return;
  }
  int i = 0;
  for (auto _ : state) {
    ++i;
    const QRect changed = moveSelection(document, 500 + i % 2, 500);
    document.RefreshView(document.Buffer, changed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kSelectionBytes);
}
BENCHMARK(BM_MoveSelection_2000x2000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
