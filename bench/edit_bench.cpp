#include <QAction>
#include <QApplication>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "selection/FloatingSelection.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

// The Edit menu's commands on a 6000 x 4000 image, beside a memcpy of it.
namespace {

using namespace pm;

constexpr std::size_t kImageBytes = std::size_t{6000} * 4000 * 4;

void BM_Memcpy_Image_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_Image_6000x4000)->Unit(benchmark::kMillisecond);

// Ctrl+A as the user waits for it: the menu action lifts the whole image into
// a new floating selection, then the outline's repaint is painted. Each
// press replaces the selection the previous one made, as a second Ctrl+A
// does.
void BM_SelectAll_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!window.document) {
    state.SkipWithError("no memory for the image");
    return;
  }
  window.showMiddleAt(static_cast<int>(state.range(0)));
  frmMain& main = *window.main;
  frmPaint& doc = *window.document;
  for (auto _ : state) {
    main.SelectAll->trigger();
    QApplication::processEvents();
  }
  if (!doc.SelectArea.Visible) state.SkipWithError("nothing was selected");
  benchmark::DoNotOptimize(doc.BufferSelected.image().constBits());
  // The cases that come after paint on the image, not into a selection.
  dropSelection(doc);
  QApplication::processEvents();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}
BENCHMARK(BM_SelectAll_6000x4000)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
