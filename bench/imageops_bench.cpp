#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "image/Tones.h"
#include "platform/PictureFiles.h"
#include "platform/PixelStore.h"
#include "shell/view/frmPaint.h"

// The Image menu's tone commands and the Window menu's filter round trip on
// a 6000 x 4000 image, each through its menu item and the repaint it causes,
// beside a memcpy of the image.
namespace {

using namespace pm;

constexpr std::size_t kImageBytes = std::size_t{6000} * 4000 * 4;

void setImageBytes(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}

void BM_Memcpy_ImageOps_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_ImageOps_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs a menu item on the photograph-sized document, the first time outside
// the timing, and each time after the copy of the last state has finished,
// as it has between two clicks.
void timeMenuItem(benchmark::State& state, QAction* item) {
  frmPaint& doc = *bench::canvasWindow().document;
  item->trigger();
  QApplication::processEvents();
  for (auto _ : state) {
    bench::betweenCommands(state, doc);
    item->trigger();
    QApplication::processEvents();
  }
  setImageBytes(state);
}

// Ctrl+I: undo copy, inversion, repaint.
void BM_Invert_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  timeMenuItem(state, window.main->InvertImage);
}
BENCHMARK(BM_Invert_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One item of the greyscale sub-menu (its place in the menu is the
// argument) on the photograph, put back outside the timing before each run
// (a tone taken twice may change nothing the second time): undo copy, the
// pass with its progress strip, repaint, the state recorded.
void BM_Greyscale_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  frmPaint& doc = *window.document;
  QAction* item = window.main->Greyscale[static_cast<std::size_t>(state.range(0))];
  const QImage original = doc.model().Buffer.image();
  for (auto _ : state) {
    state.PauseTiming();
    bench::showPicture(doc, bench::photograph());
    state.ResumeTiming();
    item->trigger();
    QApplication::processEvents();
  }
  bench::showPicture(doc, original);
  setImageBytes(state);
}
BENCHMARK(BM_Greyscale_6000x4000)
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(6)
    ->Arg(8)
    ->Arg(9)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The toning pass alone, as the menu item runs it: blocks of 1024 columns,
// each keeping its old pixels in the undo store. Beside the whole command it
// shows how much of it is the pixel loop.
void BM_ToneColumnsKeeping_6000x4000(benchmark::State& state) {
  QImage image = allocatePixels(6000, 4000), kept = allocatePixels(6000, 4000);
  if (image.isNull() || kept.isNull()) {
    state.SkipWithError("no memory for the images");
    return;
  }
  image.fill(0xff336699u);
  kept.fill(0u);
  for (auto _ : state)
    for (int x = 0; x < image.width(); x += 1024)
      toneColumns(image, x, x + 1024, Tone::BlackAndWhite, &kept);
  setImageBytes(state);
}
BENCHMARK(BM_ToneColumnsKeeping_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Cascade": the windows cascade and the image makes the round trip through
// the exchange file in a private temporary folder.
void BM_FilterRoundTrip_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  timeMenuItem(state, window.main->Cascade);
  // The cases that come after expect the document's window maximised.
  window.document->frameWindow()->showMaximized();
  QApplication::processEvents();
}
BENCHMARK(BM_FilterRoundTrip_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the round trip is measured against: the same image saved as a bitmap
// and opened again, in the same kind of folder.
void BM_SaveThenOpen_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("saved.bmp"));
  const QImage& image = window.document->model().Buffer.image();
  for (auto _ : state) {
    if (const QString failure = writeBitmap(image, file); !failure.isEmpty()) {
      state.SkipWithError(failure.toLocal8Bit().constData());
      break;
    }
    const PictureRead read = readPicture(file, {32767, 100'000'000});
    if (!read.ok()) {
      state.SkipWithError(read.error.toLocal8Bit().constData());
      break;
    }
    benchmark::DoNotOptimize(read.picture.constBits());
  }
  setImageBytes(state);
}
BENCHMARK(BM_SaveThenOpen_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
