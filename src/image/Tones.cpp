#include "image/Tones.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/Bands.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define PM_TONES_AVX2 1
#endif

namespace pm {

namespace {

// The rounded sum s/255 in whole numbers. s/255 never lies within 1/510 of a
// half, so the floating-point sum of the three weighted channels rounds to
// the same level as (t + t/256) / 256 with t = s + 128, which is exact for
// every s up to 255 x 255 and needs no division.
constexpr QRgb greyOfRgb(QRgb pixel) {
  const QRgb red = (pixel >> 16) & 0xffu;
  const QRgb green = (pixel >> 8) & 0xffu;
  const QRgb blue = pixel & 0xffu;
  const QRgb t = 150 * green + 76 * red + 28 * blue + 128;
  return (t + (t >> 8)) >> 8;
}

// A tone as bits: the channels that take the grey level, and the channels
// that are always 255.
struct ToneBits {
  QRgb fromGrey;
  QRgb full;
};

constexpr ToneBits toneBits(Tone tone) {
  switch (tone) {
    case Tone::BlackAndWhite:
      return {0xffffff, 0};
    case Tone::RedAndWhite:
      return {0x00ffff, 0xff0000};
    case Tone::RedAndBlack:
      return {0xff0000, 0};
    case Tone::GreenAndWhite:
      return {0xff00ff, 0x00ff00};
    case Tone::GreenAndBlack:
      return {0x00ff00, 0};
    case Tone::BlueAndWhite:
      return {0xffff00, 0x0000ff};
    case Tone::BlueAndBlack:
      return {0x0000ff, 0};
  }
  return {0, 0};
}

constexpr QRgb tonedRgb(QRgb pixel, ToneBits bits) {
  return (pixel & 0xff000000u) | ((greyOfRgb(pixel) * 0x010101u) & bits.fromGrey) | bits.full;
}

// How many rows ahead of the one toned its successors are fetched.
constexpr int kRowsAhead = 2;

void toneSpan(QRgb* pixels, int count, ToneBits bits) {
  for (int x = 0; x < count; ++x) pixels[x] = tonedRgb(pixels[x], bits);
}

void toneKeptSpan(QRgb* pixels, QRgb* kept, int count, ToneBits bits) {
  if (kept) std::memcpy(kept, pixels, static_cast<size_t>(count) * sizeof(QRgb));
  toneSpan(pixels, count, bits);
}

#ifdef PM_TONES_AVX2
// Eight pixels at a time: each pixel's 32 bits hold blue and red, or green
// and alpha, in two 16-bit halves once masked, so one multiply-add of each
// pair gives 28 x blue + 76 x red and 150 x green. A plain loop, even
// vectorised, costs about three times as much on the machines we measure.
//
// With `kept`, the pixels are kept there as they were before. The kept copy
// is not read again during the pass, so it goes straight to memory without
// first being read into the cache (a streaming store), which saves a third
// of the traffic; streaming stores need 32-byte aligned addresses, so the
// pixels before the first such address go one by one.
__attribute__((target("avx2"))) void toneSpanAvx2(QRgb* pixels, QRgb* kept, int count,
                                                  ToneBits bits) {
  int x = 0;
  if (kept)
    for (; x < count && reinterpret_cast<std::uintptr_t>(kept + x) % 32 != 0; ++x) {
      kept[x] = pixels[x];
      pixels[x] = tonedRgb(pixels[x], bits);
    }
  const __m256i lowBytes = _mm256_set1_epi32(0x00ff00ff);
  const __m256i blueRedWeights = _mm256_set1_epi32(76 << 16 | 28);
  const __m256i greenWeight = _mm256_set1_epi32(150);
  const __m256i half = _mm256_set1_epi32(128);
  const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
  const __m256i fromGrey = _mm256_set1_epi32(static_cast<int>(bits.fromGrey));
  const __m256i full = _mm256_set1_epi32(static_cast<int>(bits.full));
  for (; x + 8 <= count; x += 8) {
    auto* at = reinterpret_cast<__m256i*>(pixels + x);
    const __m256i pixel = _mm256_loadu_si256(at);
    if (kept) _mm256_stream_si256(reinterpret_cast<__m256i*>(kept + x), pixel);
    const __m256i blueRed = _mm256_madd_epi16(_mm256_and_si256(pixel, lowBytes), blueRedWeights);
    const __m256i green =
        _mm256_madd_epi16(_mm256_and_si256(_mm256_srli_epi32(pixel, 8), lowBytes), greenWeight);
    const __m256i t = _mm256_add_epi32(_mm256_add_epi32(blueRed, green), half);
    const __m256i grey = _mm256_srli_epi32(_mm256_add_epi32(t, _mm256_srli_epi32(t, 8)), 8);
    const __m256i greys = _mm256_or_si256(
        grey, _mm256_or_si256(_mm256_slli_epi32(grey, 8), _mm256_slli_epi32(grey, 16)));
    const __m256i toned = _mm256_or_si256(
        _mm256_or_si256(_mm256_and_si256(pixel, alpha), _mm256_and_si256(greys, fromGrey)), full);
    _mm256_storeu_si256(at, toned);
  }
  if (kept) std::memcpy(kept + x, pixels + x, static_cast<size_t>(count - x) * sizeof(QRgb));
  toneSpan(pixels + x, count - x, bits);
}
#endif

}  // namespace

int GreyLevel(Colour colour) { return static_cast<int>(greyOfRgb(toQRgb(colour))); }

bool isTone(int menuIndex) {
  switch (menuIndex) {
    case 0:
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
    case 9:
      return true;
    default:
      return false;
  }
}

Colour toneColour(Tone tone, int grey) {
  const QRgb g = static_cast<QRgb>(std::clamp(grey, 0, 255));
  const ToneBits bits = toneBits(tone);
  return fromQRgb(((g * 0x010101u) & bits.fromGrey) | bits.full);
}

void toneColumns(QImage& image, int firstColumn, int endColumn, Tone tone, QImage* original) {
  firstColumn = std::max(firstColumn, 0);
  endColumn = std::min(endColumn, image.width());
  if (image.isNull() || firstColumn >= endColumn) return;
  if (original && original->size() != image.size()) original = nullptr;
  const ToneBits bits = toneBits(tone);
  auto span = toneKeptSpan;
  bool streamed = false;
#ifdef PM_TONES_AVX2
  if (__builtin_cpu_supports("avx2")) {
    span = toneSpanAvx2;
    streamed = true;
  }
#endif
  const int count = endColumn - firstColumn;
  uchar* rows = image.bits();
  const qsizetype stride = image.bytesPerLine();
  uchar* kept = original ? original->bits() : nullptr;
  const qsizetype keptStride = original ? original->bytesPerLine() : 0;
  const int height = image.height();
  // Every pixel is toned on its own, so the rows go to all cores at once
  // with the same result; a block too small to pay for a thread stays here.
  inBands(height, 1, fewestForABand(count), [&](int from, int to) {
    for (int y = from; y < to; ++y) {
      QRgb* row = reinterpret_cast<QRgb*>(rows + y * stride) + firstColumn;
      // A block's rows lie a whole image row apart, further than the
      // processor looks ahead by itself: ask for a later row's pixels while
      // this one is toned.
      if (y + kRowsAhead < to) {
        const uchar* ahead = reinterpret_cast<const uchar*>(row) + kRowsAhead * stride;
        for (qsizetype at = 0; at < static_cast<qsizetype>(count) * 4; at += 64)
          __builtin_prefetch(ahead + at);
      }
      span(row, kept ? reinterpret_cast<QRgb*>(kept + y * keptStride) + firstColumn : nullptr,
           count, bits);
    }
#ifdef PM_TONES_AVX2
    // The streamed copy is in memory before anyone reads it.
    if (streamed && kept) _mm_sfence();
#endif
  });
}

}  // namespace pm
