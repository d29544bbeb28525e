#include "image/Resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <numeric>
#include <vector>

#include "platform/PixelStore.h"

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

// Writes the new pixels rows x columns into `out` from (outX, outY) on. Each
// new row first adds its weighted old rows into one row of sums, then each
// new pixel adds its weighted sums and divides once, so no rounding happens
// between the two axes.
void resample(const QImage& in, const Axis& rows, const Axis& columns, QImage& out, int outX,
              int outY) {
  if (rows.size() == 0 || columns.size() == 0) return;
  const int c0 = columns.begin();
  const auto span = static_cast<std::size_t>(columns.end() - c0) * 4;
  std::vector<std::uint32_t> sums;
  [[maybe_unused]] std::vector<float> floatSums;
  for (int y = 0; y < rows.size(); ++y) {
    auto* dst = reinterpret_cast<quint32*>(out.scanLine(outY + y)) + outX;
#ifdef __SSE2__
    if (std::uint64_t{rows.total[y]} * columns.largestTotal() <= kFloatTotal) {
      floatSums.resize(span);
      addRows(in, rows, y, c0, floatSums);
      averageRowInFloat(floatSums, rows.total[y], columns, c0, dst);
      continue;
    }
#endif
    sums.resize(span);
    addRows(in, rows, y, c0, sums);
    averageRow(sums, rows.total[y], columns, c0, dst);
  }
}

}  // namespace

QImage smoothResized(const QImage& source, QSize size) {
  if (source.isNull() || source.depth() != 32 || size.isEmpty()) return QImage();
  QImage result = allocatePixels(size.width(), size.height(), source.format());
  if (result.isNull()) return result;
  resample(source, resizeAxis(source.height(), size.height()),
           resizeAxis(source.width(), size.width()), result, 0, 0);
  return result;
}

QSize reducedSize(QSize imageSize, int num, int den) {
  auto reduce = [&](int length) {
    return static_cast<int>((std::int64_t{length} * num + den - 1) / den);
  };
  return {reduce(imageSize.width()), reduce(imageSize.height())};
}

QRect reducedArea(const QRect& imagePixels, int num, int den) {
  if (imagePixels.isEmpty()) return {};
  auto first = [&](int x) { return static_cast<int>(std::int64_t{x} * num / den); };
  auto last = [&](int x) {  // the last new index whose cover meets old pixel x
    return static_cast<int>((std::int64_t{x + 1} * num + den - 1) / den) - 1;
  };
  return QRect(QPoint(first(imagePixels.left()), first(imagePixels.top())),
               QPoint(last(imagePixels.right()), last(imagePixels.bottom())));
}

void reduceArea(const QImage& image, int num, int den, QImage& reduced, const QRect& area) {
  if (image.isNull() || image.depth() != 32 || reduced.depth() != 32 || num <= 0 || den <= 0)
    return;
  const QRect r = area & reduced.rect() & QRect(QPoint(0, 0), reducedSize(image.size(), num, den));
  if (r.isEmpty()) return;
  resample(image, areaAxis(image.height(), num, den, r.top(), r.bottom() + 1),
           areaAxis(image.width(), num, den, r.left(), r.right() + 1), reduced, r.left(), r.top());
}

}  // namespace pm
