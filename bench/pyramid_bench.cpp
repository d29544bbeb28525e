#include <QImage>

#include "BenchSupport.h"
#include "image/ReducedPyramid.h"
#include "platform/PixelStore.h"

// Fitting a 200-megapixel photograph (16320 x 12240) in the window: the
// view's copies at 10, 5, 2 and 1 % made from the whole image, as after
// opening it or a change to all of it, beside a memcpy of the image's bytes.
namespace {

constexpr int kWidth = 16320;
constexpr int kHeight = 12240;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;

const QImage& photograph() {
  static const QImage image = [] {
    QImage img = pm::allocatePixels(kWidth, kHeight);
    for (int y = 0; y < img.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x) row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
    }
    return img;
  }();
  return image;
}

void BM_Memcpy_Image_16320x12240(benchmark::State& state) {
  pm::bench::memcpyBytes(state, kImageBytes);
}
BENCHMARK(BM_Memcpy_Image_16320x12240)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FitViewPyramid_16320x12240(benchmark::State& state) {
  const QImage& image = photograph();
  pm::ReducedPyramid pyramid;
  for (auto _ : state) {
    pyramid.build(image);
    benchmark::DoNotOptimize(pyramid.level(1, 100).constBits());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kImageBytes));
}
BENCHMARK(BM_FitViewPyramid_16320x12240)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
