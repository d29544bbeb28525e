#include "image/Orientation.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/Bands.h"
#include "platform/PixelStore.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace pm {

namespace {

// A new store this large is written past the cache straight to memory:
// nothing reads it back soon enough to gain from having it cached, and a
// plain store would first fetch every line it is about to overwrite.
constexpr qsizetype kStreamBytes = qsizetype{8} << 20;

// The two pixel stores of a pass, taken once on the calling thread (bits()
// may detach, which no band may do).
struct Planes {
  const uchar* in;
  qsizetype inStride;
  int width;  // of the source
  int height;
  uchar* out;
  qsizetype outStride;

  const uchar* source(int x, int y) const { return in + y * inStride + qsizetype{x} * 4; }
  uchar* target(int x, int y) const { return out + y * outStride + qsizetype{x} * 4; }
};

Planes planes(const QImage& source, QImage& result) {
  return {source.constBits(), source.bytesPerLine(), source.width(),
          source.height(),    result.bits(),         result.bytesPerLine()};
}

// Streaming needs every 16-byte store of a row on a 16-byte boundary.
bool streams(const QImage& result) {
  return result.sizeInBytes() >= kStreamBytes &&
         reinterpret_cast<quintptr>(result.constBits()) % 16 == 0 &&
         result.bytesPerLine() % 16 == 0;
}

inline void copyPixel(uchar* to, const uchar* from) { std::memcpy(to, from, 4); }

// Destination pixel (dx, dy) of a quarter turn comes from source pixel
// (x, y) with, turning right, x = dy and y = H - 1 - dx; turning left,
// x = W - 1 - dy and y = dx.
inline const uchar* turnSource(const Planes& p, bool right, int dx, int dy) {
  return right ? p.source(dy, p.height - 1 - dx) : p.source(p.width - 1 - dy, dx);
}

#ifdef __SSE2__
template <bool Stream>
inline void put(uchar* to, __m128i v) {
  if constexpr (Stream)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to), v);
  else
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), v);
}

inline __m128i take(const uchar* from) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
}

// Destination rows dy..dy+3, columns dx..dx+15: four 4 x 4 transposes of
// sixteen source rows, so each destination row gets one whole cache line.
// Walking down the destination, each source row is read straight along,
// a line every four steps, which keeps sixteen steady streams for the
// prefetcher; the writes land a line per row, which is what a turn costs.
template <bool Stream>
inline void turnBlock(const Planes& p, bool right, int dx, int dy) {
  const int x = right ? dy : p.width - 4 - dy;
  __m128i rows[4][4];  // [destination row][group of four columns]
  for (int g = 0; g < 4; ++g) {
    __m128i r[4];
    for (int j = 0; j < 4; ++j) {
      const int column = dx + 4 * g + j;
      r[j] = take(p.source(x, right ? p.height - 1 - column : column));
    }
    const __m128i t0 = _mm_unpacklo_epi32(r[0], r[1]);
    const __m128i t1 = _mm_unpacklo_epi32(r[2], r[3]);
    const __m128i t2 = _mm_unpackhi_epi32(r[0], r[1]);
    const __m128i t3 = _mm_unpackhi_epi32(r[2], r[3]);
    const __m128i t[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                          _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
    // Turning left, the rightmost source column is the first row.
    for (int i = 0; i < 4; ++i) rows[right ? i : 3 - i][g] = t[i];
  }
  for (int i = 0; i < 4; ++i) {
    uchar* row = p.target(dx, dy + i);
    for (int g = 0; g < 4; ++g) put<Stream>(row + 16 * g, rows[i][g]);
  }
}
#endif

// Destination rows [from, to) of a quarter turn; `from` is a multiple of 4.
template <bool Stream>
void turnRows(const Planes& p, bool right, int from, int to) {
  const int width = p.height;  // of the destination
  int blockedRows = from;
  int blockedColumns = 0;
#ifdef __SSE2__
  blockedRows = from + (to - from) / 4 * 4;
  blockedColumns = width / 16 * 16;
  // Turning left, destination rows go upwards so that the source rows are
  // still read front to back.
  for (int dx = 0; dx < blockedColumns; dx += 16) {
    if (right) {
      for (int dy = from; dy < blockedRows; dy += 4) turnBlock<Stream>(p, true, dx, dy);
    } else {
      for (int dy = blockedRows - 4; dy >= from; dy -= 4) turnBlock<Stream>(p, false, dx, dy);
    }
  }
  if constexpr (Stream) _mm_sfence();
#endif
  for (int dy = from; dy < to; ++dy) {
    const int dx0 = dy < blockedRows ? blockedColumns : 0;
    for (int dx = dx0; dx < width; ++dx) copyPixel(p.target(dx, dy), turnSource(p, right, dx, dy));
  }
}

// Source rows [from, to) of a pass that moves whole rows: row y goes to row
// H - 1 - y when `upsideDown`, else to row y, mirrored when `mirror`. Every
// row is read front to back, in order, as the prefetcher reads ahead best;
// where the pixels land does not matter to a streamed store.
template <bool Stream>
void moveRows(const Planes& p, bool upsideDown, bool mirror, int from, int to) {
  const int w = p.width;
  for (int y = from; y < to; ++y) {
    const uchar* in = p.source(0, y);
    uchar* out = p.target(0, upsideDown ? p.height - 1 - y : y);
    int x = 0;
#ifdef __SSE2__
    if (mirror) {
      for (; x + 4 <= w; x += 4)
        put<Stream>(out + qsizetype{w - 4 - x} * 4,
                    _mm_shuffle_epi32(take(in + qsizetype{x} * 4), 0x1b));
    } else if constexpr (Stream) {
      for (; x + 4 <= w; x += 4) put<Stream>(out + qsizetype{x} * 4, take(in + qsizetype{x} * 4));
    }
#endif
    if (mirror) {
      for (; x < w; ++x) copyPixel(out + qsizetype{w - 1 - x} * 4, in + qsizetype{x} * 4);
    } else {
      std::memcpy(out + qsizetype{x} * 4, in + qsizetype{x} * 4,
                  static_cast<std::size_t>(w - x) * 4);
    }
  }
#ifdef __SSE2__
  if constexpr (Stream) _mm_sfence();
#endif
}

// The rows of `result` (a new store) from those of `source`.
void moveAllRows(const QImage& source, QImage& result, bool upsideDown, bool mirror) {
  const Planes p = planes(source, result);
  // Mirrored rows are streamed from their ends, four pixels at a time.
  const bool stream = streams(result) && p.width % 4 == 0;
  inBands(p.height, 1, fewestForABand(p.width), [&](int from, int to) {
    if (stream)
      moveRows<true>(p, upsideDown, mirror, from, to);
    else
      moveRows<false>(p, upsideDown, mirror, from, to);
  });
}

// Reverses a row in place, swapping from both ends towards the middle.
void reverseRow(uchar* row, int w) {
  int left = 0, right = w;  // pixels [left, right) are still to be swapped
#ifdef __SSE2__
  for (; right - left >= 8; left += 4, right -= 4) {
    uchar* a = row + qsizetype{left} * 4;
    uchar* b = row + qsizetype{right - 4} * 4;
    const __m128i va = take(a), vb = take(b);
    put<false>(a, _mm_shuffle_epi32(vb, 0x1b));
    put<false>(b, _mm_shuffle_epi32(va, 0x1b));
  }
#endif
  auto* pixels = reinterpret_cast<quint32*>(row);
  std::reverse(pixels + left, pixels + right);
}

}  // namespace

QImage turned(const QImage& source, Turn turn) {
  if (source.isNull() || source.depth() != 32) return QImage();
  const bool quarter = turn != Turn::Half;
  const int w = quarter ? source.height() : source.width();
  const int h = quarter ? source.width() : source.height();
  QImage result = allocatePixels(w, h, source.format());
  if (result.isNull()) return result;
  if (!quarter) {
    moveAllRows(source, result, true, true);
    return result;
  }
  const Planes p = planes(source, result);
  const bool right = turn == Turn::Right;
  const bool stream = streams(result);
  inBands(h, 4, fewestForABand(w), [&](int from, int to) {
    if (stream)
      turnRows<true>(p, right, from, to);
    else
      turnRows<false>(p, right, from, to);
  });
  return result;
}

void flip(QImage& image, Flip direction) {
  if (image.isNull() || image.depth() != 32) return;
  const int w = image.width();
  const int h = image.height();
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  if (direction == Flip::Horizontal) {
    inBands(h, 1, fewestForABand(w), [&](int from, int to) {
      for (int y = from; y < to; ++y) reverseRow(bits + y * stride, w);
    });
    return;
  }
  // Row `top` trades places with row h - 1 - top.
  inBands(h / 2, 1, fewestForABand(w), [&](int from, int to) {
    for (int top = from; top < to; ++top) {
      auto* a = reinterpret_cast<quint32*>(bits + top * stride);
      auto* b = reinterpret_cast<quint32*>(bits + (h - 1 - top) * stride);
      std::swap_ranges(a, a + w, b);
    }
  });
}

}  // namespace pm
