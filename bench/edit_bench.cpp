#include <QAction>
#include <QApplication>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "document/FloatingSelection.h"
#include "shell/view/frmPaint.h"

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
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(static_cast<int>(state.range(0)));
  frmMain& main = *window.main;
  frmPaint& doc = *window.document;
  // The first command on a new window also pays for its first paint (fonts
  // and all); that is start-up, not Select All.
  main.SelectAll->trigger();
  QApplication::processEvents();
  for (auto _ : state) {
    main.SelectAll->trigger();
    QApplication::processEvents();
  }
  if (!doc.model().SelectArea.Visible) state.SkipWithError("nothing was selected");
  benchmark::DoNotOptimize(doc.model().BufferSelected.image().constBits());
  // The cases that come after paint on the image, not into a selection.
  dropSelection(doc.model());
  QApplication::processEvents();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}
BENCHMARK(BM_SelectAll_6000x4000)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The first Ctrl+A on an image: the selection and the record of what lies
// under it need new stores of the image's size.
void BM_FirstSelectAll_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  frmMain& main = *window.main;
  frmPaint& doc = *window.document;
  main.SelectAll->trigger();
  QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    dropSelection(doc.model());
    doc.model().BufferSelected.setInnerSize(0, 0);
    doc.model().SelectedBack.setInnerSize(0, 0);
    QApplication::processEvents();
    state.ResumeTiming();
    main.SelectAll->trigger();
    QApplication::processEvents();
  }
  dropSelection(doc.model());
  QApplication::processEvents();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}
BENCHMARK(BM_FirstSelectAll_6000x4000)->Unit(benchmark::kMillisecond);

}  // namespace
