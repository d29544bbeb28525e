#include <QImage>
#include <cstdint>

#include "BenchSupport.h"
#include "image/Orientation.h"
#include "image/Resample.h"
#include "platform/PixelStore.h"

// Turning, flipping and smooth scaling of a 6000 x 4000 photograph, and the
// view's reduced copy of it, beside a memcpy of the photograph's bytes.
namespace {

using namespace pm;

constexpr int kWidth = 6000, kHeight = 4000;
constexpr std::size_t kImageBytes = std::size_t{kWidth} * kHeight * 4;

const QImage& photograph() {
  static const QImage photo = [] {
    QImage image = allocatePixels(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < kWidth; ++x) row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
    }
    return image;
  }();
  return photo;
}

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
  const QImage& photo = photograph();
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
  QImage image = photograph().copy();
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
  const QImage& photo = photograph();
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
  const QImage& photo = photograph();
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

}  // namespace
