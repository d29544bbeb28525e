#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif
#include <optional>
#include <vector>

#include "platform/Bands.h"
#include "platform/Spans.h"
#include "platform/StreamedCopy.h"

namespace pm {

namespace {

constexpr QRgb kRgbMask = 0xFFFFFFu;  // the colour bits of an RGB32 pixel

QRgb* rowOf(uchar* bits, qsizetype bytesPerLine, int y) {
  return reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
}

// Clips a copy of `size` pixels from `from` (in a source of extent
// `fromExtent`) to `to` (in a destination of extent `toExtent`) along one
// axis; false when nothing is left.
bool clipAxis(long long& to, long long& from, long long& size, long long toExtent,
              long long fromExtent) {
  if (to < 0) {
    from -= to;
    size += to;
    to = 0;
  }
  if (from < 0) {
    to -= from;
    size += from;
    from = 0;
  }
  size = std::min({size, toExtent - to, fromExtent - from});
  return size > 0;
}

}  // namespace

// Rule: clipped at every edge of both surfaces by shrinking the rectangle, so
// nothing outside either is read or written. A copy within one surface may
// overlap: rows are moved with memmove, bottom-up when moving down.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy) {
  long long dx = x, dy = y, sx0 = sx, sy0 = sy, cw = w, ch = h;
  if (cw <= 0 || ch <= 0) return;
  if (!clipAxis(dx, sx0, cw, dst.ScaleWidth(), src.ScaleWidth())) return;
  if (!clipAxis(dy, sy0, ch, dst.ScaleHeight(), src.ScaleHeight())) return;
  // Detach the destination first; a source sharing its data keeps the old copy.
  uchar* dbits = dst.image().bits();
  const qsizetype dbpl = dst.image().bytesPerLine();
  const uchar* sbits = &dst == &src ? dbits : src.image().constBits();
  const qsizetype sbpl = src.image().bytesPerLine();
  const size_t bytes = static_cast<size_t>(cw) * 4;
  auto copyRow = [&](long long i) {
    std::memmove(dbits + (dy + i) * dbpl + dx * 4, sbits + (sy0 + i) * sbpl + sx0 * 4, bytes);
  };
  if (&dst != &src && bytes * static_cast<size_t>(ch) >= kStreamedCopyBytes) {
    // A large block (a floating selection composed as it moves) goes past
    // the caches.
    for (long long i = 0; i < ch; ++i)
      copyStreamed(dbits + (dy + i) * dbpl + dx * 4, sbits + (sy0 + i) * sbpl + sx0 * 4, bytes);
    streamedCopiesDone();
    return;
  }
  if (&dst == &src && dy > sy0) {
    for (long long i = ch - 1; i >= 0; --i) copyRow(i);
  } else {
    for (long long i = 0; i < ch; ++i) copyRow(i);
  }
}

namespace {

// For each destination index 0..size-1 of one axis, the source index by the
// nearest-neighbour rule, or -1 when it falls outside the source.
std::vector<int> stretchMap(long long d0, long long dSize, long long dExtent, long long s0,
                            long long sSize, long long sExtent, long long& first, long long& last) {
  first = std::max(0LL, d0);
  last = std::min(d0 + dSize, dExtent) - 1;
  std::vector<int> map;
  if (first > last) return map;
  map.resize(static_cast<size_t>(last - first + 1));
  for (long long d = first; d <= last; ++d) {
    // floor((d - d0 + 0.5) * sSize / dSize) in integers; the operands are
    // non-negative, so division truncates as floor does.
    const long long s = s0 + ((2 * (d - d0) + 1) * sSize) / (2 * dSize);
    map[static_cast<size_t>(d - first)] = s >= 0 && s < sExtent ? static_cast<int>(s) : -1;
  }
  return map;
}

// One destination row of a stretch: out[i] takes in[columns[i]].
void mappedPixels(QRgb* out, const QRgb* in, const int* columns, long long count, int) {
  for (long long i = 0; i < count; ++i) out[i] = in[columns[i]];
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same when the columns go up two at a time: eight pixels out of every
// sixteen by two shuffles. The sixteenth pixel read lies one past the last
// one taken, so the last block whose reads stay inside the row ends the
// fast part.
__attribute__((target("avx2"))) void everyOtherPixelAvx2(QRgb* out, const QRgb* in,
                                                         const int* columns, long long count,
                                                         int rowWidth) {
  const QRgb* from = in + columns[0];
  const long long available = rowWidth - columns[0];
  long long i = 0;
  for (; i + 8 <= count && 2 * i + 16 <= available; i += 8) {
    const __m256 a =
        _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 2 * i)));
    const __m256 b =
        _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 2 * i + 8)));
    // Per half: a0 a2 b0 b2 | a4 a6 b4 b6, then the middle quarters swapped.
    const __m256 evens = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
    const __m256i ordered =
        _mm256_permute4x64_epi64(_mm256_castps_si256(evens), _MM_SHUFFLE(3, 1, 2, 0));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), ordered);
  }
  for (; i < count; ++i) out[i] = from[2 * i];
}

void everyOtherPixel(QRgb* out, const QRgb* in, const int* columns, long long count, int rowWidth) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2)
    everyOtherPixelAvx2(out, in, columns, count, rowWidth);
  else
    mappedPixels(out, in, columns, count, rowWidth);
}
#else
void everyOtherPixel(QRgb* out, const QRgb* in, const int* columns, long long count, int rowWidth) {
  mappedPixels(out, in, columns, count, rowWidth);
}
#endif

}  // namespace

// Rule: nearest neighbour, no blending: destination pixel d takes source
// pixel s0 + floor((d - d0 + 0.5) * sw / dw). Destination pixels outside the
// destination are skipped; those whose source pixel lies outside the source
// are left as they are. Zero or negative sizes draw nothing.
void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh) {
  if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
  if (dst.image().isNull() || src.image().isNull()) return;
  long long colFirst, colLast, rowFirst, rowLast;
  const std::vector<int> cols =
      stretchMap(x, w, dst.ScaleWidth(), sx, sw, src.ScaleWidth(), colFirst, colLast);
  const std::vector<int> rows =
      stretchMap(y, h, dst.ScaleHeight(), sy, sh, src.ScaleHeight(), rowFirst, rowLast);
  if (cols.empty() || rows.empty()) return;
  // The valid columns are contiguous (the map is monotone): find them once.
  const auto validCol = [](int s) { return s >= 0; };
  const auto c0 = std::find_if(cols.begin(), cols.end(), validCol);
  if (c0 == cols.end()) return;
  const auto c1 = std::find_if(c0, cols.end(), [](int s) { return s < 0; });
  const long long firstCol = colFirst + (c0 - cols.begin());
  const long long count = c1 - c0;

  // Stretching a surface onto itself reads from a snapshot.
  QImage snapshot;
  if (&dst == &src) snapshot = src.image().copy();
  uchar* dbits = dst.image().bits();
  const qsizetype dbpl = dst.image().bytesPerLine();
  const QImage& source = &dst == &src ? snapshot : src.image();
  const uchar* sbits = source.constBits();
  const qsizetype sbpl = source.bytesPerLine();

  // Halving takes every other source pixel; other sizes take them by the map.
  const bool everyOther =
      count > 1 && std::adjacent_find(c0, c1, [](int a, int b) { return b != a + 2; }) == c1;
  const auto fillRow = everyOther ? everyOtherPixel : mappedPixels;

  // Each row is its source row's pixels, so the rows go to all cores at once
  // with the same result; a band copies a row it already wrote when the
  // source row repeats.
  const int rowCount = static_cast<int>(rowLast - rowFirst + 1);
  inBands(rowCount, 1, fewestForABand(count), [&](int from, int to) {
    long long previousRow = -1;  // last destination row written, and its source row
    int previousSource = -1;
    for (long long d = rowFirst + from; d < rowFirst + to; ++d) {
      const int s = rows[static_cast<size_t>(d - rowFirst)];
      if (s < 0) continue;
      QRgb* out = rowOf(dbits, dbpl, static_cast<int>(d)) + firstCol;
      if (s == previousSource) {
        std::memcpy(out, rowOf(dbits, dbpl, static_cast<int>(previousRow)) + firstCol,
                    static_cast<size_t>(count) * 4);
      } else {
        fillRow(out, reinterpret_cast<const QRgb*>(sbits + s * sbpl), &*c0, count, source.width());
      }
      previousRow = d;
      previousSource = s;
    }
  });
}

Colour GetPixel(const Surface& s, int x, int y) {
  const QImage& img = s.image();
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return -1;
  return fromQRgb(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

void SetPixelV(Surface& s, int x, int y, Colour c) {
  QImage& img = s.image();
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
  reinterpret_cast<QRgb*>(img.scanLine(y))[x] = toQRgb(c);
}

namespace {

// A rectangle with elliptical corners, in real coordinates relative to its
// centre: |x - cx| <= hx, |y - cy| <= hy, corners of semi-axes a x b.
struct RoundedBox {
  double cx, cy, hx, hy, a, b;

  // The same shape grown (d > 0) or shrunk (d < 0) by d on every side;
  // rounded corners grow and shrink with it, square corners stay square.
  RoundedBox grown(double d) const {
    RoundedBox r = *this;
    r.hx += d;
    r.hy += d;
    if (a > 0) r.a = std::max(0.0, a + d);
    if (b > 0) r.b = std::max(0.0, b + d);
    r.a = std::min(r.a, std::max(r.hx, 0.0));
    r.b = std::min(r.b, std::max(r.hy, 0.0));
    return r;
  }

  // Pixel columns of row py whose centres lie in the shape. Measured from the
  // centre, so the shape is symmetric to the pixel.
  std::optional<spans::Span> row(int py) const {
    if (hx < 0 || hy < 0) return std::nullopt;
    const double ady = std::abs(py + 0.5 - cy);
    if (ady > hy + spans::kEpsilon) return std::nullopt;
    double half = hx;
    const double straight = hy - b;  // how far the straight sides reach
    if (b > 0 && a > 0 && ady > straight) {
      const double q = std::min(1.0, (ady - straight) / b);
      half = hx - a * (1.0 - std::sqrt(std::max(0.0, 1.0 - q * q)));
    }
    return spans::columnsOf(cx - half, cx + half);
  }

  // The row's pixels of the shape's interior: those whose four 4-neighbours
  // are also in the shape.
  std::optional<spans::Span> interiorRow(int py) const {
    const auto here = row(py), above = row(py - 1), below = row(py + 1);
    if (!here || !above || !below) return std::nullopt;
    const int lo = std::max({here->lo + 1, above->lo, below->lo});
    const int hi = std::min({here->hi - 1, above->hi, below->hi});
    if (lo > hi) return std::nullopt;
    return spans::Span{lo, hi};
  }
};

}  // namespace

// Rule: the shape is the rectangle over pixel columns left..right-1 and rows
// top..bottom-1 (real extent left..right x top..bottom; the rectangle is
// normalised, and an empty one draws nothing) with elliptical corners of size
// min(cw, right-left) x min(ch, bottom-top); corners at least the box size
// give the inscribed ellipse. A pixel belongs to it when its centre does. For
// pen width w, with h = (w - 1) / 2: S_out is the shape grown by h, S_in the
// shape shrunk by h; the pen paints S_out minus interior(S_in) and the brush
// (FillColor, only for a solid fill style) paints interior(S_in), where
// interior(S) is the pixels of S whose four 4-neighbours are in S. For w = 1
// the outline is exactly the shape's boundary pixels: an 8-connected closed
// ring that a 4-connected flood fill cannot cross. Both honour the inverting
// draw mode, and never touch a pixel twice. All work is per row.
void RoundRect(Surface& s, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (left == right || top == bottom || s.image().isNull()) return;
  const double boxW = static_cast<double>(right) - left;
  const double boxH = static_cast<double>(bottom) - top;
  const RoundedBox shape{(static_cast<double>(left) + right) / 2.0,
                         (static_cast<double>(top) + bottom) / 2.0,
                         boxW / 2.0,
                         boxH / 2.0,
                         std::min<double>(std::max(cornerWidth, 0), boxW) / 2.0,
                         std::min<double>(std::max(cornerHeight, 0), boxH) / 2.0};
  const int w = std::clamp(s.DrawWidth, 1, 1 << 20);
  const double h = (w - 1) / 2.0;
  const RoundedBox outer = shape.grown(h);
  const RoundedBox inner = shape.grown(-h);

  const bool invert = s.drawMode == DrawMode::Invert;
  spans::SpanPainter pen(s.image(), s.ForeColor, invert);
  spans::SpanPainter brush(s.image(), s.FillColor, invert);
  const bool fill = s.fillStyle == FillStyle::Solid;

  const auto rows = spans::columnsOf(outer.cy - outer.hy, outer.cy + outer.hy);
  if (!rows) return;
  const int first = std::max(rows->lo, 0);
  const int last = std::min(rows->hi, pen.height() - 1);
  for (int py = first; py <= last; ++py) {
    const auto span = outer.row(py);
    if (!span) continue;
    const auto hole = inner.interiorRow(py);
    if (!hole) {
      pen.span(py, *span);
      continue;
    }
    pen.span(py, span->lo, std::min(span->hi, hole->lo - 1));
    pen.span(py, std::max(span->lo, hole->hi + 1), span->hi);
    if (fill) brush.span(py, *hole);
  }
}

// Rule: the rectangle is normalised (QRect::normalized) and clipped; every
// pixel in it takes the complement of its colour.
void InvertRect(Surface& s, const QRect& r) {
  QImage& img = s.image();
  const QRect area = r.normalized().intersected(img.rect());
  if (area.isEmpty()) return;
  spans::SpanPainter painter(img, kBlack, /*invert=*/true);
  for (int y = area.top(); y <= area.bottom(); ++y) painter.span(y, area.left(), area.right());
}

}  // namespace pm
