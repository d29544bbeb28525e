#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "image/Orientation.h"
#include "image/Resample.h"
#include "image/frmSize.h"
#include "platform/PixelStore.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"

// Turning, flipping and smooth scaling of a 6000 x 4000 photograph, and the
// view's reduced copy of it, beside a memcpy of the photograph's bytes: the
// pixel routines alone, then each command as the user waits for it.
namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;

void setImageBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}

void BM_Memcpy_Shape_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_Shape_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A turn makes its new store each time, as the menu command does.
void BM_Turn_6000x4000(benchmark::State& state) {
  const QImage& photo = bench::photograph();
  const auto turn = static_cast<Turn>(state.range(0));
  for (auto _ : state) {
    QImage result = turned(photo, turn);
    benchmark::DoNotOptimize(result.constBits());
  }
  setImageBytes(state);
}
BENCHMARK(BM_Turn_6000x4000)
    ->ArgName("right0_left1_half2")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Flip_6000x4000(benchmark::State& state) {
  QImage image = bench::photograph().copy();
  const auto direction = static_cast<Flip>(state.range(0));
  for (auto _ : state) {
    flip(image, direction);
    benchmark::DoNotOptimize(image.constBits());
  }
  setImageBytes(state);
}
BENCHMARK(BM_Flip_6000x4000)
    ->ArgName("horizontal0_vertical1")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "Suavizado" to half the width and height; bytes are the source's.
void BM_SmoothResizeToHalf_6000x4000(benchmark::State& state) {
  const QImage& photo = bench::photograph();
  for (auto _ : state) {
    QImage result = smoothResized(photo, {kWidth / 2, kHeight / 2});
    benchmark::DoNotOptimize(result.constBits());
  }
  setImageBytes(state);
}
BENCHMARK(BM_SmoothResizeToHalf_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The view's reduced copy made whole, as after a change to the whole image,
// at each level below 100 % (num/den).
void BM_ReduceWholeForView_6000x4000(benchmark::State& state) {
  const QImage& photo = bench::photograph();
  const int num = static_cast<int>(state.range(0)), den = static_cast<int>(state.range(1));
  QImage reduced = allocatePixels(reducedSize(photo.size(), num, den).width(),
                                  reducedSize(photo.size(), num, den).height());
  for (auto _ : state) {
    reduceArea(photo, num, den, reduced, reduced.rect());
    benchmark::DoNotOptimize(reduced.constBits());
  }
  setImageBytes(state);
}
BENCHMARK(BM_ReduceWholeForView_6000x4000)
    ->ArgNames({"num", "den"})
    ->Args({1, 10})
    ->Args({1, 4})
    ->Args({1, 3})
    ->Args({1, 2})
    ->Args({2, 3})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole command through its menu item on the photograph at the view
// level given (100 %, or 25 % where the view keeps a reduced copy): the undo
// copy, the new store and the turn, the swap into the document, the state
// recorded, the canvas following and the repaint. Four quarter turns bring
// the image back; the blank image goes back in at the end.
void BM_TurnCommand_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(static_cast<int>(state.range(1)));
  frmMain& main = *window.main;
  QAction* const items[] = {main.TurnRight, main.TurnLeft, main.TurnHalf};
  QAction* item = items[state.range(0)];
  const QImage original = window.document->model().Buffer.image();
  bench::showPicture(*window.document, bench::photograph());
  int done = 0;
  for (auto _ : state) {
    bench::betweenCommands(state, *window.document);
    item->trigger();
    QApplication::processEvents();
    ++done;
  }
  while (state.range(0) != 2 && done++ % 4 != 0) {
    item->trigger();
    QApplication::processEvents();
  }
  if (window.document->model().Buffer.image().size() != QSize(kWidth, kHeight))
    state.SkipWithError("the image did not come back to its size");
  bench::showPicture(*window.document, original);
  setImageBytes(state);
}
BENCHMARK(BM_TurnCommand_6000x4000)
    ->ArgNames({"right0_left1_half2", "zoom"})
    ->ArgsProduct({{0, 1, 2}, {100, 25}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FlipCommand_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(static_cast<int>(state.range(1)));
  frmMain& main = *window.main;
  QAction* item = state.range(0) == 0 ? main.FlipHorizontal : main.FlipVertical;
  const QImage original = window.document->model().Buffer.image();
  bench::showPicture(*window.document, bench::photograph());
  for (auto _ : state) {
    bench::betweenCommands(state, *window.document);
    item->trigger();
    QApplication::processEvents();
  }
  bench::showPicture(*window.document, original);
  setImageBytes(state);
}
BENCHMARK(BM_FlipCommand_6000x4000)
    ->ArgNames({"horizontal0_vertical1", "zoom"})
    ->ArgsProduct({{0, 1}, {100, 25}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// "Vale" in the size dialog with "Suavizado" on and 3000 typed into the
// width, proportions kept: the new image made and filled, the canvas
// following and the repaint. The photograph goes back into the document
// outside the timing; bytes are the photograph's.
void BM_SmoothResizeCommandToHalf_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(static_cast<int>(state.range(0)));
  frmMain& main = *window.main;
  frmPaint& doc = *window.document;
  const QImage original = doc.model().Buffer.image();
  main.ImageSize_Click();
  frmSize* dialog = main.imageSizeDialog();
  dialog->Command1_Click(0);
  for (auto _ : state) {
    state.PauseTiming();
    bench::showPicture(doc, bench::photograph());
    main.ImageSize_Click();
    dialog->Smooth->setChecked(true);
    dialog->txtWidth->setText(QString::number(kWidth / 2));
    dialog->txtWidth_KeyUp();
    state.ResumeTiming();
    dialog->Command1_Click(1);
    QApplication::processEvents();
  }
  if (doc.model().Buffer.image().size() != QSize(kWidth / 2, kHeight / 2))
    state.SkipWithError("the image was not resized");
  dialog->Smooth->setChecked(false);
  bench::showPicture(doc, original);
  setImageBytes(state);
}
BENCHMARK(BM_SmoothResizeCommandToHalf_6000x4000)
    ->ArgName("zoom")
    ->Arg(100)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
