#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "BenchSupport.h"
#include "platform/Raster.h"
#include "platform/Surface.h"

namespace {

using namespace pm;

constexpr int kFillWidth = 6000, kFillHeight = 4000;
constexpr std::size_t kFillBytes = std::size_t{kFillWidth} * kFillHeight * 4;

// Fills the white region at the centre of the image, the colour alternating
// between red and white so every iteration really fills; `bytes` are the
// region's.
void fillFromCentre(benchmark::State& state, Surface& s, std::size_t bytes) {
  s.fillStyle = FillStyle::Solid;
  Colour current = kWhite;
  const Colour other = RGB(255, 0, 0);
  for (auto _ : state) {
    s.FillColor = current == kWhite ? other : kWhite;
    const bool filled = ExtFloodFill(s, kFillWidth / 2, kFillHeight / 2, current);
    benchmark::DoNotOptimize(filled);
    current = s.FillColor;
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// A whole 24-megapixel single-colour image.
void BM_FloodFill_6000x4000(benchmark::State& state) {
  Surface s(FrameKind::None, kFillWidth, kFillHeight, kWhite);
  fillFromCentre(state, s, kFillBytes);
}
BENCHMARK(BM_FloodFill_6000x4000)->Unit(benchmark::kMillisecond);

// The same image as a photograph's sky: every pixel a shade within 8 of a
// blue in each channel, all of it within a tolerance of 32 of the centre's.
// Each fill starts from the shaded picture again (not timed); the fill
// itself is set beside BM_Memcpy_6000x4000.
void BM_FloodFill_Tolerance32_6000x4000(benchmark::State& state) {
  Surface s(FrameKind::None, kFillWidth, kFillHeight, kWhite);
  QImage& img = s.image();
  std::uint32_t seed = 99;
  for (int y = 0; y < kFillHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kFillWidth; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const auto shade = [&](int base, int shift) {
        return base - 8 + static_cast<int>((seed >> shift) & 15);
      };
      row[x] = qRgb(shade(90, 8), shade(140, 14), shade(220, 20));
    }
  }
  const QImage shaded = img.copy();
  s.fillStyle = FillStyle::Solid;
  s.FillColor = RGB(255, 0, 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(img.bits(), shaded.constBits(), static_cast<std::size_t>(shaded.sizeInBytes()));
    const Colour centre = GetPixel(s, kFillWidth / 2, kFillHeight / 2);
    state.ResumeTiming();
    const bool filled = FloodFillAlike(s, kFillWidth / 2, kFillHeight / 2, centre, 32);
    benchmark::DoNotOptimize(filled);
  }
  if (GetPixel(s, 0, 0) != s.FillColor ||
      GetPixel(s, kFillWidth - 1, kFillHeight - 1) != s.FillColor)
    state.SkipWithError("the fill missed part of the sky");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFillBytes));
}
BENCHMARK(BM_FloodFill_Tolerance32_6000x4000)->Unit(benchmark::kMillisecond);

void BM_Memcpy_6000x4000(benchmark::State& state) { pm::bench::memcpyBytes(state, kFillBytes); }
BENCHMARK(BM_Memcpy_6000x4000)->Unit(benchmark::kMillisecond);

// A fragmented region: a comb whose teeth are the even columns, one pixel
// wide and joined only by the top row, between one-pixel black walls. Every
// row below the top is 3000 runs of one pixel: 12 M pixels in all.
Surface combImage() {
  Surface s(FrameKind::None, kFillWidth, kFillHeight, kWhite);
  QImage& img = s.image();
  for (int y = 1; y < kFillHeight; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 1; x < kFillWidth; x += 2) row[x] = qRgb(0, 0, 0);
  }
  return s;
}

constexpr std::size_t kCombBytes =
    (std::size_t{kFillWidth} + std::size_t{kFillWidth / 2} * (kFillHeight - 1)) * 4;

void BM_FloodFill_Comb_12M(benchmark::State& state) {
  Surface s = combImage();
  fillFromCentre(state, s, kCombBytes);
}
BENCHMARK(BM_FloodFill_Comb_12M)->Unit(benchmark::kMillisecond);

void BM_Memcpy_CombRegion(benchmark::State& state) { pm::bench::memcpyBytes(state, kCombBytes); }
BENCHMARK(BM_Memcpy_CombRegion)->Unit(benchmark::kMillisecond);

// A 1000-pixel diagonal stroke of width 100 (707 x 707 pixels apart).
std::int64_t inkedPixels(const Surface& s) {
  std::int64_t n = 0;
  for (int y = 0; y < s.ScaleHeight(); ++y)
    for (int x = 0; x < s.ScaleWidth(); ++x) n += GetPixel(s, x, y) == kBlack;
  return n;
}

void BM_WideLine_1000px_Width100(benchmark::State& state) {
  Surface s(FrameKind::None, 1200, 1200, kWhite);
  s.ForeColor = kBlack;
  s.DrawWidth = 100;
  for (auto _ : state) {
    s.Line(100, 100, 807, 807);
    benchmark::ClobberMemory();
  }
  const std::int64_t pixels = inkedPixels(s);
  state.counters["pixels"] = static_cast<double>(pixels);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * pixels * 4);
}
BENCHMARK(BM_WideLine_1000px_Width100)->Unit(benchmark::kMicrosecond);

// The same bytes as the stroke's pixels, for the ratio.
void BM_Memcpy_WideLineBytes(benchmark::State& state) {
  Surface s(FrameKind::None, 1200, 1200, kWhite);
  s.DrawWidth = 100;
  s.Line(100, 100, 807, 807, kBlack);
  pm::bench::memcpyBytes(state, static_cast<std::size_t>(inkedPixels(s)) * 4);
}
BENCHMARK(BM_Memcpy_WideLineBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
