#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QRectF>
#include <cstdint>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "tools/Crop.h"

namespace {

using namespace pm;

constexpr std::size_t kImageBytes = std::size_t{6000} * 4000 * 4;

// Puts the full photograph back in the document at 100 %, its canvas to
// match, with the crop band over the inner half of each side.
void restore(frmPaint& doc, const QImage& photo) {
  doc.model().Buffer.setPicture(photo);
  doc.PaintArea->setOuterSize(photo.width() + 2, photo.height() + 2);
  doc.layoutPass();
  doc.overlays().CropArea.Move(photo.width() / 4.0, photo.height() / 4.0, photo.width() / 2.0,
                               photo.height() / 2.0);
  doc.overlays().CropArea.Visible = true;
  QApplication::processEvents();
}

// What the user waits for once the crop is agreed: the new image cut out, the
// scratch copy, the canvas resized and laid out, and the repaint, from a
// 6000 x 4000 image to its inner 3000 x 2000.
void BM_CropToInnerHalf_6000x4000(benchmark::State& state) {
  const bench::CanvasWindow& window = bench::canvasWindow();
  if (!bench::hasImage(window, state)) return;
  window.showMiddleAt(100);
  frmPaint& doc = *window.document;
  const QImage photo = doc.model().Buffer.image();
  for (auto _ : state) {
    state.PauseTiming();
    restore(doc, photo);
    const QRect pixels =
        cropPixels(QRectF(doc.overlays().CropArea.Left, doc.overlays().CropArea.Top,
                          doc.overlays().CropArea.Width, doc.overlays().CropArea.Height),
                   100, photo.size());
    state.ResumeTiming();
    if (!cropImage(doc, pixels)) state.SkipWithError("no memory for the crop");
    QApplication::processEvents();
  }
  restore(doc, photo);
  doc.overlays().CropArea.Visible = false;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kImageBytes);
}
BENCHMARK(BM_CropToInnerHalf_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Memcpy_CropImage_6000x4000(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_CropImage_6000x4000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
