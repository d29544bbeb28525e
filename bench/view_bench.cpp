#include <QApplication>
#include <QImage>

#include "BenchSupport.h"
#include "CanvasWindow.h"
#include "platform/CanvasRender.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"

// Showing a 6000 x 4000 image at a zoom in a maximised document on a
// 1920 x 1080 screen, compared with a memcpy of the pixels the view shows.
namespace {

using pm::bench::canvasWindow;

constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;
constexpr std::size_t kViewBytes = std::size_t{kViewWidth} * kViewHeight * 4;

std::size_t visibleCanvasBytes() {
  const QRect view = canvasWindow().document ? canvasWindow().visibleCanvas() : QRect();
  return static_cast<std::size_t>(view.width()) * static_cast<std::size_t>(view.height()) * 4;
}

void BM_Memcpy_VisibleCanvas(benchmark::State& state) {
  pm::bench::memcpyBytes(state, visibleCanvasBytes());
}
BENCHMARK(BM_Memcpy_VisibleCanvas);

// A whole repaint of the canvas as the window system asks for it (after a
// scroll, say): the paint event with everything it does, and the flush.
void BM_PaintView(benchmark::State& state) {
  const auto& window = canvasWindow();
  if (!pm::bench::hasImage(window, state)) return;
  window.showMiddleAt(static_cast<int>(state.range(0)));
  pm::CanvasView& canvas = *window.document->PaintArea;
  for (auto _ : state) canvas.repaint();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * visibleCanvasBytes()));
}
BENCHMARK(BM_PaintView)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(300)->Arg(1000);

// Below 100 % the view shows a reduced copy of the image made once per level
// and kept up to date from changed rectangles; a repaint reads only that.
// Here the level is the one Ctrl+0 picks for the maximised window.
void BM_PaintView_Fitted(benchmark::State& state) {
  const auto& window = canvasWindow();
  if (!pm::bench::hasImage(window, state)) return;
  window.document->fitToWindow();
  QApplication::processEvents();
  pm::CanvasView& canvas = *window.document->PaintArea;
  for (auto _ : state) canvas.repaint();
  state.SetLabel(QString::number(window.document->model().ZoomPercent).toStdString() + " %");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * visibleCanvasBytes()));
}
BENCHMARK(BM_PaintView_Fitted);

const QImage& largeImage() {
  static const QImage image = [] {
    QImage img(6000, 4000, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) row[x] = qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return img;
  }();
  return image;
}

void BM_Memcpy_View(benchmark::State& state) { pm::bench::memcpyBytes(state, kViewBytes); }
BENCHMARK(BM_Memcpy_View);

// The scaling alone, the inner part of the paint event.
void BM_RenderCanvasOnly(benchmark::State& state) {
  const int zoom = static_cast<int>(state.range(0));
  const QImage& image = largeImage();
  QImage view(kViewWidth, kViewHeight, QImage::Format_RGB32);
  // A view in the middle of the zoomed canvas, not aligned to image pixels.
  const QRect canvasRect(image.width() * zoom / 200 - kViewWidth / 2 + 1,
                         image.height() * zoom / 200 - kViewHeight / 2 + 1, kViewWidth,
                         kViewHeight);
  for (auto _ : state) {
    pm::renderCanvas(image, zoom / 100, canvasRect, view);
    benchmark::DoNotOptimize(view.bits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kViewBytes);
}
BENCHMARK(BM_RenderCanvasOnly)->Arg(100)->Arg(300)->Arg(1000);

}  // namespace
