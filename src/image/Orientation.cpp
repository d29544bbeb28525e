#include "image/Orientation.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/PixelStore.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pm {

namespace {

// A quarter turn reads rows and writes columns. Square tiles keep both the
// rows read and the columns written inside the cache, so each source and
// destination line is fetched from memory once instead of once per pixel.
constexpr int kTile = 32;

// Destination pixel (dx, dy) of a quarter turn comes from source pixel
// (x, y) with, turning right, x = dy and y = H - 1 - dx; turning left,
// x = W - 1 - dy and y = dx.
inline quint32 sourcePixel(const uchar* from, qsizetype stride, int w, int h, int dx, int dy,
                           bool right) {
  const int x = right ? dy : w - 1 - dy;
  const int y = right ? h - 1 - dx : dx;
  quint32 v;
  std::memcpy(&v, from + y * stride + qsizetype{x} * 4, 4);
  return v;
}

#ifdef __SSE2__
// Four source rows of four pixels become four destination rows: a 4 x 4
// transpose in registers. (dx, dy) is the block's top-left destination pixel.
inline void turnBlock(const uchar* from, qsizetype fromStride, uchar* to, qsizetype toStride, int w,
                      int h, int dx, int dy, bool right) {
  // The source block's top-left pixel and the order its rows are taken in.
  const int x = right ? dy : w - 4 - dy;
  const int y = right ? h - 4 - dx : dx;
  const uchar* block = from + y * fromStride + qsizetype{x} * 4;
  __m128i r[4];
  for (int i = 0; i < 4; ++i)
    r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + i * fromStride));
  // Turning right, the bottom source row comes first in each destination
  // row; turning left, the rightmost source column is the first row.
  if (right) {
    std::swap(r[0], r[3]);
    std::swap(r[1], r[2]);
  }
  const __m128i t0 = _mm_unpacklo_epi32(r[0], r[1]);
  const __m128i t1 = _mm_unpacklo_epi32(r[2], r[3]);
  const __m128i t2 = _mm_unpackhi_epi32(r[0], r[1]);
  const __m128i t3 = _mm_unpackhi_epi32(r[2], r[3]);
  __m128i c[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                  _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
  if (!right) {
    std::swap(c[0], c[3]);
    std::swap(c[1], c[2]);
  }
  for (int i = 0; i < 4; ++i)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + (dy + i) * toStride + qsizetype{dx} * 4),
                     c[i]);
}
#endif

void turnQuarter(const QImage& source, QImage& result, bool right) {
  const int w = source.width();
  const int h = source.height();
  const uchar* from = source.constBits();
  const qsizetype fromStride = source.bytesPerLine();
  uchar* to = result.bits();
  const qsizetype toStride = result.bytesPerLine();
  // The destination is w rows of h pixels, walked in tiles.
  for (int ty = 0; ty < w; ty += kTile) {
    const int tyEnd = std::min(w, ty + kTile);
    for (int tx = 0; tx < h; tx += kTile) {
      const int txEnd = std::min(h, tx + kTile);
      int dy = ty;
#ifdef __SSE2__
      for (; dy + 4 <= tyEnd; dy += 4) {
        int dx = tx;
        for (; dx + 4 <= txEnd; dx += 4)
          turnBlock(from, fromStride, to, toStride, w, h, dx, dy, right);
        for (int i = 0; i < 4; ++i) {
          auto* out = reinterpret_cast<quint32*>(to + (dy + i) * toStride);
          for (int x = dx; x < txEnd; ++x)
            out[x] = sourcePixel(from, fromStride, w, h, x, dy + i, right);
        }
      }
#endif
      for (; dy < tyEnd; ++dy) {
        auto* out = reinterpret_cast<quint32*>(to + dy * toStride);
        for (int dx = tx; dx < txEnd; ++dx)
          out[dx] = sourcePixel(from, fromStride, w, h, dx, dy, right);
      }
    }
  }
}

void turnHalf(const QImage& source, QImage& result) {
  const int w = source.width();
  const int h = source.height();
  for (int y = 0; y < h; ++y) {
    const auto* in = reinterpret_cast<const quint32*>(source.constScanLine(y));
    auto* out = reinterpret_cast<quint32*>(result.scanLine(h - 1 - y));
    std::reverse_copy(in, in + w, out);
  }
}

}  // namespace

QImage turned(const QImage& source, Turn turn) {
  if (source.isNull() || source.depth() != 32) return QImage();
  const bool quarter = turn != Turn::Half;
  const int w = quarter ? source.height() : source.width();
  const int h = quarter ? source.width() : source.height();
  QImage result = allocatePixels(w, h, source.format());
  if (result.isNull()) return result;
  if (quarter)
    turnQuarter(source, result, turn == Turn::Right);
  else
    turnHalf(source, result);
  return result;
}

void flip(QImage& image, Flip direction) {
  if (image.isNull() || image.depth() != 32) return;
  const int w = image.width();
  const int h = image.height();
  if (direction == Flip::Horizontal) {
    for (int y = 0; y < h; ++y) {
      auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
      std::reverse(row, row + w);
    }
    return;
  }
  const auto bytes = static_cast<std::size_t>(w) * 4;
  std::vector<uchar> spare(bytes);
  for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
    uchar* a = image.scanLine(top);
    uchar* b = image.scanLine(bottom);
    std::memcpy(spare.data(), a, bytes);
    std::memcpy(a, b, bytes);
    std::memcpy(b, spare.data(), bytes);
  }
}

}  // namespace pm
