#include "image/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "platform/Bands.h"
#include "platform/PixelStore.h"
#include "platform/ZoomBlocks.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pm {

namespace {

// For each new index along one axis: the first old index it reads, and the
// integer weights of the consecutive old pixels from there; the weights of
// one index add up to its total.
struct Axis {
  std::vector<int> first;
  std::vector<int> count;
  std::vector<int> offset;
  std::vector<std::uint32_t> weights;
  std::vector<std::uint32_t> total;

  int size() const { return static_cast<int>(first.size()); }
  std::uint32_t largestTotal() const {
    return total.empty() ? 0 : *std::max_element(total.begin(), total.end());
  }
  int begin() const { return first.empty() ? 0 : first.front(); }
  int end() const { return first.empty() ? 0 : first.back() + count.back(); }
  void add(int from, std::initializer_list<std::uint32_t> ws) {
    first.push_back(from);
    count.push_back(static_cast<int>(ws.size()));
    offset.push_back(static_cast<int>(weights.size()));
    weights.insert(weights.end(), ws);
    total.push_back(std::accumulate(ws.begin(), ws.end(), 0u));
  }
};

// New index d covers old positions [d * den, (d + 1) * den) in units where an
// old pixel s spans [s * num, (s + 1) * num); the overlaps are the weights.
// What lies past the old length is left out (its weight is not counted).
Axis areaAxis(int length, int num, int den, int from, int to) {
  const int g = std::gcd(num, den);
  num /= g;
  den /= g;
  Axis axis;
  const std::int64_t limit = std::int64_t{length} * num;
  for (int d = from; d < to; ++d) {
    const std::int64_t start = std::int64_t{d} * den;
    const std::int64_t end = std::min(limit, start + den);
    const int s0 = static_cast<int>(start / num);
    axis.first.push_back(s0);
    axis.offset.push_back(static_cast<int>(axis.weights.size()));
    std::uint32_t sum = 0;
    int n = 0;
    for (std::int64_t s = s0; s * num < end; ++s, ++n) {
      const std::int64_t w = std::min(end, (s + 1) * num) - std::max(start, s * num);
      axis.weights.push_back(static_cast<std::uint32_t>(w));
      sum += static_cast<std::uint32_t>(w);
    }
    axis.count.push_back(n);
    axis.total.push_back(sum);
  }
  return axis;
}

// Growing from `length` to `newLength`: the centre of new pixel d lies at old
// position u = ((2d + 1) * length - newLength) / (2 * newLength); it takes
// the two old pixels around u in 256ths,
// pixels before the first centre or past the last taking the edge pixel.
Axis linearAxis(int length, int newLength) {
  Axis axis;
  const std::int64_t twice = 2 * std::int64_t{newLength};
  for (int d = 0; d < newLength; ++d) {
    const std::int64_t n = (2 * std::int64_t{d} + 1) * length - newLength;
    if (n <= 0) {
      axis.add(0, {256});
      continue;
    }
    const int s0 = static_cast<int>(n / twice);
    const auto f = static_cast<std::uint32_t>(((n % twice) * 256 + newLength) / twice);
    if (s0 >= length - 1 || f == 0)
      axis.add(std::min(s0, length - 1), {256});
    else if (f == 256)
      axis.add(s0 + 1, {256});
    else
      axis.add(s0, {256 - f, f});
  }
  return axis;
}

Axis identityAxis(int from, int to) {
  Axis axis;
  for (int d = from; d < to; ++d) axis.add(d, {1});
  return axis;
}

Axis resizeAxis(int length, int newLength) {
  if (newLength < length) return areaAxis(length, newLength, length, 0, newLength);
  if (newLength > length) return linearAxis(length, newLength);
  return identityAxis(0, newLength);
}

// Divides each new pixel's sums by its total, rounded to nearest:
// floor((s + d/2 + 1/2) / d). The extra half keeps the true quotient at least
// 1/(2d) away from an integer, far beyond what the product of two
// reciprocals can be off by, so the quotient is exact in double.
void averageRow(const std::vector<std::uint32_t>& sums, std::uint32_t rowTotal, const Axis& columns,
                int c0, quint32* dst) {
  const double rowScale = 1.0 / rowTotal;
  for (int x = 0; x < columns.size(); ++x) {
    const std::uint32_t* cw = columns.weights.data() + columns.offset[x];
    const std::uint32_t* acc = sums.data() + (columns.first[x] - c0) * 4;
    std::int64_t s[4] = {0, 0, 0, 0};
    for (int k = 0; k < columns.count[x]; ++k, acc += 4) {
      const std::int64_t w = cw[k];
      for (int c = 0; c < 4; ++c) s[c] += w * acc[c];
    }
    const auto half = static_cast<std::int64_t>(std::uint64_t{rowTotal} * columns.total[x] / 2);
    const double scale = rowScale / columns.total[x];
    // Bytes were summed in memory order and go back the same way.
    uchar* bytes = reinterpret_cast<uchar*>(dst + x);
    for (int c = 0; c < 4; ++c) {
      const auto v = static_cast<int>((static_cast<double>(s[c] + half) + 0.5) * scale);
      bytes[c] = static_cast<uchar>(std::min(v, 255));
    }
  }
}

#ifdef __SSE2__
// Below this total every sum is an integer a float holds exactly, and the
// one rounding of the final product stays far inside the 1/(2d) margin.
constexpr std::uint64_t kFloatTotal = 4096;

// averageRow four channels at a time in float, from sums added in float
// (whole numbers below 2^24, so exact).
void averageRowInFloat(const std::vector<float>& floatSums, std::uint32_t rowTotal,
                       const Axis& columns, int c0, quint32* dst) {
  const std::uint32_t commonTotal = rowTotal * columns.total[0];
  const auto commonScale = static_cast<float>(1.0 / commonTotal);
  for (int x = 0; x < columns.size(); ++x) {
    const std::uint32_t* cw = columns.weights.data() + columns.offset[x];
    const float* acc = floatSums.data() + (columns.first[x] - c0) * 4;
    __m128 s = _mm_setzero_ps();
    for (int k = 0; k < columns.count[x]; ++k, acc += 4)
      s = _mm_add_ps(s, _mm_mul_ps(_mm_set1_ps(static_cast<float>(cw[k])), _mm_loadu_ps(acc)));
    const std::uint32_t total = rowTotal * columns.total[x];
    const auto half = static_cast<float>(total / 2) + 0.5f;
    // Only the edge pixels of a view level have totals of their own.
    const float scale = total == commonTotal ? commonScale : static_cast<float>(1.0 / total);
    __m128i q = _mm_cvttps_epi32(_mm_mul_ps(_mm_add_ps(s, _mm_set1_ps(half)), _mm_set1_ps(scale)));
    q = _mm_packs_epi32(q, q);
    q = _mm_packus_epi16(q, q);
    const int pixel = _mm_cvtsi128_si32(q);
    std::memcpy(dst + x, &pixel, 4);
  }
}
#endif

// Adds the weighted old rows of new row y into one row of sums, byte by byte
// (a loop the compiler widens).
template <typename Sum>
void addRows(const QImage& in, const Axis& rows, int y, int c0, std::vector<Sum>& sums) {
  const std::uint32_t* rw = rows.weights.data() + rows.offset[y];
  Sum* acc = sums.data();
  const auto bytes = static_cast<int>(sums.size());
  for (int k = 0; k < rows.count[y]; ++k) {
    const uchar* src = in.constScanLine(rows.first[y] + k) + qsizetype{c0} * 4;
    const auto w = static_cast<Sum>(rw[k]);
    if (k == 0) {
      for (int i = 0; i < bytes; ++i) acc[i] = w * static_cast<Sum>(src[i]);
    } else {
      for (int i = 0; i < bytes; ++i) acc[i] += w * static_cast<Sum>(src[i]);
    }
  }
}

// The pixel stores of a pass, taken once on the calling thread (bits() may
// detach, which no band may do).
struct Planes {
  const QImage& in;
  uchar* out;
  qsizetype outStride;
};

// Writes the new pixels rows x columns into `out` from (outX, outY) on. Each
// new row first adds its weighted old rows into one row of sums, then each
// new pixel adds its weighted sums and divides once, so no rounding happens
// between the two axes. Rows are worked out one by one, so bands of them can
// go to several threads.
void resampleByWeights(const Planes& p, const Axis& rows, const Axis& columns, int outX, int outY) {
  if (rows.size() == 0 || columns.size() == 0) return;
  const int c0 = columns.begin();
  const auto span = static_cast<std::size_t>(columns.end() - c0) * 4;
  inBands(rows.size(), 1, fewestForABand(columns.end() - c0), [&](int from, int to) {
    std::vector<std::uint32_t> sums;
    [[maybe_unused]] std::vector<float> floatSums;
    for (int y = from; y < to; ++y) {
      auto* dst = reinterpret_cast<quint32*>(p.out + (outY + y) * p.outStride) + outX;
#ifdef __SSE2__
      if (std::uint64_t{rows.total[y]} * columns.largestTotal() <= kFloatTotal) {
        floatSums.resize(span);
        addRows(p.in, rows, y, c0, floatSums);
        averageRowInFloat(floatSums, rows.total[y], columns, c0, dst);
        continue;
      }
#endif
      sums.resize(span);
      addRows(p.in, rows, y, c0, sums);
      averageRow(sums, rows.total[y], columns, c0, dst);
    }
  });
}

// The largest block the shortcut takes: a block of up to 16 x 16 old pixels
// sums below 2^16 in each byte.
constexpr int kLargestBlock = 16;

// A run of new pixels at the start of an axis that each average the same
// number of old pixels, all alike, the next new pixel the next ones.
struct BlockRun {
  int block = 0;   // old pixels per new pixel
  int length = 0;  // new pixels in the run
};

BlockRun blockRun(const Axis& axis) {
  BlockRun run;
  if (axis.size() == 0 || axis.count[0] < 2 || axis.count[0] > kLargestBlock) return run;
  run.block = axis.count[0];
  const int start = axis.begin();
  auto alike = [&axis](int n) {
    const std::uint32_t* w = axis.weights.data() + axis.offset[n];
    return std::all_of(w, w + axis.count[n], [w](std::uint32_t x) { return x == w[0]; });
  };
  while (run.length < axis.size() && axis.count[run.length] == run.block &&
         axis.first[run.length] == start + run.block * run.length && alike(run.length))
    ++run.length;
  return run;
}

// A new pixel that averages a block of kx by ky old pixels, all weighing
// alike: whatever the weight, the rounded average is
// (sum + kx * ky / 2) / (kx * ky) in each byte (the weight cancels out of
// the rounding too). The old rows are added byte by byte into one row of
// 16-bit sums, then each new pixel adds its kx sums and divides by a
// multiply: below 2^16 the reciprocal rounded up is exact.
void averageBlocks(const Planes& p, int x0, int y0, int kx, int ky, int columns, int outX, int outY,
                   int from, int to) {
  const auto bytes = static_cast<std::size_t>(columns) * kx * 4;
  std::vector<std::uint16_t> sums(bytes);
  const std::uint32_t total = static_cast<std::uint32_t>(kx * ky);
  const std::uint64_t reciprocal = (std::uint64_t{1} << 32) / total + 1;
  for (int r = from; r < to; ++r) {
    std::uint16_t* const acc = sums.data();
    for (int k = 0; k < ky; ++k) {
      const uchar* src = p.in.constScanLine(y0 + r * ky + k) + qsizetype{x0} * 4;
      if (k == 0) {
        for (std::size_t i = 0; i < bytes; ++i) acc[i] = src[i];
      } else {
        for (std::size_t i = 0; i < bytes; ++i)
          acc[i] = static_cast<std::uint16_t>(acc[i] + src[i]);
      }
    }
    uchar* o = p.out + (outY + r) * p.outStride + qsizetype{outX} * 4;
    int c = 0;
#ifdef __SSE2__
    // Four channels at a time: the block's sums added as 16-bit lanes, then
    // divided in float, (n + 1/2) / total lying at least 1/(2 total) away
    // from a whole number, far beyond the float's error below 2^16.
    const __m128i zero = _mm_setzero_si128();
    const __m128i halfTotal = _mm_set1_epi32(static_cast<int>(total / 2));
    const __m128 scale = _mm_set1_ps(1.0f / static_cast<float>(total));
    for (; c < columns; ++c) {
      const std::uint16_t* block = sums.data() + std::size_t{4} * kx * c;
      __m128i s = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(block));
      for (int j = 1; j < kx; ++j)
        s = _mm_add_epi16(s, _mm_loadl_epi64(reinterpret_cast<const __m128i*>(block + 4 * j)));
      const __m128i n = _mm_add_epi32(_mm_unpacklo_epi16(s, zero), halfTotal);
      const __m128 q = _mm_mul_ps(_mm_add_ps(_mm_cvtepi32_ps(n), _mm_set1_ps(0.5f)), scale);
      __m128i bytes = _mm_cvttps_epi32(q);
      bytes = _mm_packs_epi32(bytes, bytes);
      bytes = _mm_packus_epi16(bytes, bytes);
      const int pixel = _mm_cvtsi128_si32(bytes);
      std::memcpy(o + qsizetype{c} * 4, &pixel, 4);
    }
#endif
    for (; c < columns; ++c) {
      const std::uint16_t* block = sums.data() + std::size_t{4} * kx * c;
      std::uint32_t s[4] = {total / 2, total / 2, total / 2, total / 2};
      for (int j = 0; j < kx; ++j)
        for (int b = 0; b < 4; ++b) s[b] += block[4 * j + b];
      for (int b = 0; b < 4; ++b)
        o[qsizetype{c} * 4 + b] = static_cast<uchar>((s[b] * reciprocal) >> 32);
    }
  }
}

// A new pixel that averages two by two old pixels: whatever the weights,
// the rounded average is (a + b + c + d + 2) / 4 in each byte.
void halveRows(const Planes& p, int x0, int y0, int columns, int outX, int outY, int from, int to) {
  for (int r = from; r < to; ++r) {
    const uchar* a = p.in.constScanLine(y0 + 2 * r) + qsizetype{x0} * 4;
    const uchar* b = p.in.constScanLine(y0 + 2 * r + 1) + qsizetype{x0} * 4;
    uchar* o = p.out + (outY + r) * p.outStride + qsizetype{outX} * 4;
    int c = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i two = _mm_set1_epi16(2);
    auto load = [](const uchar* at) {
      return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    // Eight old pixels of each row become four new ones: the bytes widened
    // to 16 bits, the rows added, then each pixel to its right neighbour.
    for (; c + 4 <= columns; c += 4) {
      const qsizetype at = qsizetype{c} * 8;
      const __m128i a0 = load(a + at), a1 = load(a + at + 16);
      const __m128i b0 = load(b + at), b1 = load(b + at + 16);
      const __m128i s0 = _mm_add_epi16(_mm_unpacklo_epi8(a0, zero), _mm_unpacklo_epi8(b0, zero));
      const __m128i s1 = _mm_add_epi16(_mm_unpackhi_epi8(a0, zero), _mm_unpackhi_epi8(b0, zero));
      const __m128i s2 = _mm_add_epi16(_mm_unpacklo_epi8(a1, zero), _mm_unpacklo_epi8(b1, zero));
      const __m128i s3 = _mm_add_epi16(_mm_unpackhi_epi8(a1, zero), _mm_unpackhi_epi8(b1, zero));
      __m128i lo = _mm_add_epi16(_mm_unpacklo_epi64(s0, s1), _mm_unpackhi_epi64(s0, s1));
      __m128i hi = _mm_add_epi16(_mm_unpacklo_epi64(s2, s3), _mm_unpackhi_epi64(s2, s3));
      lo = _mm_srli_epi16(_mm_add_epi16(lo, two), 2);
      hi = _mm_srli_epi16(_mm_add_epi16(hi, two), 2);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(o + qsizetype{c} * 4), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; c < columns; ++c)
      for (int k = 0; k < 4; ++k) {
        const qsizetype i = qsizetype{c} * 8 + k;
        o[qsizetype{c} * 4 + k] = static_cast<uchar>((a[i] + a[i + 4] + b[i] + b[i + 4] + 2) >> 2);
      }
  }
}

// A part of an axis: its new pixels [from, to).
Axis slice(const Axis& axis, int from, int to) {
  Axis part;
  for (int i = from; i < to; ++i) {
    part.first.push_back(axis.first[i]);
    part.count.push_back(axis.count[i]);
    part.offset.push_back(static_cast<int>(part.weights.size()));
    part.weights.insert(part.weights.end(), axis.weights.begin() + axis.offset[i],
                        axis.weights.begin() + axis.offset[i] + axis.count[i]);
    part.total.push_back(axis.total[i]);
  }
  return part;
}

// Where both axes average whole blocks of old pixels alike from their first
// new pixels on (exact halves, thirds, quarters, tenths...), those new pixels
// take a shortcut; the rest of the rows and columns (a shorter last one, or
// all of them at other ratios) are worked out by their weights.
void resample(const QImage& in, const Axis& rows, const Axis& columns, QImage& out, int outX,
              int outY, bool shortcuts) {
  if (rows.size() == 0 || columns.size() == 0) return;
  const Planes p{in, out.bits(), out.bytesPerLine()};
  const BlockRun rowRun = shortcuts ? blockRun(rows) : BlockRun{};
  const BlockRun columnRun = rowRun.length > 0 ? blockRun(columns) : BlockRun{};
  const int blockRows = columnRun.length > 0 ? rowRun.length : 0;
  const int blockColumns = columnRun.length;
  if (blockColumns == 0) {
    resampleByWeights(p, rows, columns, outX, outY);
    return;
  }
  const int kx = columnRun.block, ky = rowRun.block;
  const int x0 = columns.begin(), y0 = rows.begin();
  inBands(blockRows, 1, fewestForABand(qint64{kx} * ky * blockColumns),
          [&p, x0, y0, kx, ky, blockColumns, outX, outY](int from, int to) {
            if (kx == 2 && ky == 2)
              halveRows(p, x0, y0, blockColumns, outX, outY, from, to);
            else
              averageBlocks(p, x0, y0, kx, ky, blockColumns, outX, outY, from, to);
          });
  if (blockColumns < columns.size())
    resampleByWeights(p, slice(rows, 0, blockRows), slice(columns, blockColumns, columns.size()),
                      outX + blockColumns, outY);
  if (blockRows < rows.size())
    resampleByWeights(p, slice(rows, blockRows, rows.size()), columns, outX, outY + blockRows);
}

}  // namespace

namespace {

QImage resized(const QImage& source, QSize size, bool shortcuts) {
  if (source.isNull() || source.depth() != 32 || size.isEmpty()) return QImage();
  QImage result = allocatePixels(size.width(), size.height(), source.format());
  if (result.isNull()) return result;
  resample(source, resizeAxis(source.height(), size.height()),
           resizeAxis(source.width(), size.width()), result, 0, 0, shortcuts);
  return result;
}

void reduce(const QImage& image, int num, int den, QImage& reduced, const QRect& area,
            bool shortcuts) {
  if (image.isNull() || image.depth() != 32 || reduced.depth() != 32 || num <= 0 || den <= 0)
    return;
  const QRect r = area & reduced.rect() & QRect(QPoint(0, 0), reducedSize(image.size(), num, den));
  if (r.isEmpty()) return;
  resample(image, areaAxis(image.height(), num, den, r.top(), r.bottom() + 1),
           areaAxis(image.width(), num, den, r.left(), r.right() + 1), reduced, r.left(), r.top(),
           shortcuts);
}

}  // namespace

QImage smoothResized(const QImage& source, QSize size) { return resized(source, size, true); }

QImage smoothResizedPlain(const QImage& source, QSize size) { return resized(source, size, false); }

QSize reducedSize(QSize imageSize, int num, int den) {
  return {reducedLength(imageSize.width(), num, den), reducedLength(imageSize.height(), num, den)};
}

QRect reducedArea(const QRect& imagePixels, int num, int den) {
  if (imagePixels.isEmpty()) return {};
  return QRect(QPoint(firstBlockMeeting(imagePixels.left(), num, den),
                      firstBlockMeeting(imagePixels.top(), num, den)),
               QPoint(lastBlockMeeting(imagePixels.right(), num, den),
                      lastBlockMeeting(imagePixels.bottom(), num, den)));
}

void reduceArea(const QImage& image, int num, int den, QImage& reduced, const QRect& area) {
  reduce(image, num, den, reduced, area, true);
}

void reduceAreaPlain(const QImage& image, int num, int den, QImage& reduced, const QRect& area) {
  reduce(image, num, den, reduced, area, false);
}

}  // namespace pm
