/*
 * Times the image size dialog in both directions, doubling a 3000 x 2000 picture and halving a
 * 6000 x 4000 one, beside a memcpy of each result's size. Both resize cases work on the document
 * of the shared canvas window: they keep its picture, load the source and fill in the dialog with
 * the clock stopped, then time the confirming click and the events it leaves. The kept picture
 * goes back at the end, since other cases use the same window.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "image/frmSize.h"
#include "platform/PixelStore.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"

namespace {

using namespace pm;

constexpr int kFromWidth = 3000, kFromHeight = 2000;
constexpr int kToWidth = 6000, kToHeight = 4000;
constexpr std::size_t kResultBytes = std::size_t{kToWidth} * kToHeight * 4;
constexpr std::size_t kHalvedBytes = std::size_t{kFromWidth} * kFromHeight * 4;

// What the user waits for after typing 6000 into the width with proportions
// kept: "Vale" makes and fills the new image, the canvas follows and the view
// repaints.
void BM_ResizeThroughVale_3000x2000_to_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  frmPaint& doc = *window.document;
  const QImage original = doc.model().Buffer.image();
  QImage photo = allocatePixels(kFromWidth, kFromHeight);
  if (photo.isNull()) {
    state.SkipWithError("no memory for the photograph");
    return;
  }
  for (int y = 0; y < kFromHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
    // qRgb keeps the low eight bits of each channel, so the products wrap: x = 37 gives 259,
    // stored as red 3.
    for (int x = 0; x < kFromWidth; ++x) row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
  }
  window.main->ImageSize_Click();
  frmSize* dialog = window.main->imageSizeDialog();
  dialog->Command1_Click(0);
  for (auto _ : state) {
    state.PauseTiming();
    // The previous pass left the document at 6000 x 4000, so without this each later pass would
    // start from the target size.
    bench::showPicture(doc, photo);
    window.main->ImageSize_Click();
    dialog->txtWidth->setText(QString::number(kToWidth));
    // setText sends no key event, so the handler is called by hand. The height must follow from
    // the width, 6000 * 2000 / 3000 = 4000, or the check after the loop fails.
    dialog->txtWidth_KeyUp();
    state.ResumeTiming();
    dialog->Command1_Click(1);
    // Runs inside the timing so that repaints still queued after the click are counted.
    QApplication::processEvents();
  }
  // Looks at the last pass only, and must come before the original picture is put back.
  if (doc.model().Buffer.ScaleWidth() != kToWidth || doc.model().Buffer.ScaleHeight() != kToHeight)
    state.SkipWithError("the image was not resized");
  bench::showPicture(doc, original);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kResultBytes);
}
BENCHMARK(BM_ResizeThroughVale_3000x2000_to_6000x4000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Halving the 6000 x 4000 photograph with the default "repeat or drop":
// "Vale" makes and fills the new image, the canvas follows and the view
// repaints.
void BM_ResizeThroughVale_6000x4000_to_3000x2000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  frmPaint& doc = *window.document;
  const QImage original = doc.model().Buffer.image();
  window.main->ImageSize_Click();
  frmSize* dialog = window.main->imageSizeDialog();
  dialog->Command1_Click(0);
  for (auto _ : state) {
    state.PauseTiming();
    bench::showPicture(doc, bench::photograph());
    window.main->ImageSize_Click();
    dialog->txtWidth->setText(QString::number(kFromWidth));
    dialog->txtWidth_KeyUp();
    state.ResumeTiming();
    dialog->Command1_Click(1);
    QApplication::processEvents();
  }
  if (doc.model().Buffer.ScaleWidth() != kFromWidth ||
      doc.model().Buffer.ScaleHeight() != kFromHeight)
    state.SkipWithError("the image was not resized");
  bench::showPicture(doc, original);
  // Counts the bytes of the result, not of the larger source, to match
  // BM_Memcpy_HalvedImage_3000x2000.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kHalvedBytes);
}
BENCHMARK(BM_ResizeThroughVale_6000x4000_to_3000x2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_Memcpy_HalvedImage_3000x2000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kHalvedBytes);
}
BENCHMARK(BM_Memcpy_HalvedImage_3000x2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy_ResizedImage_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kResultBytes);
}
BENCHMARK(BM_Memcpy_ResizedImage_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
