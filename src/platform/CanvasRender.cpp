#include "platform/CanvasRender.h"

#include <algorithm>
#include <cstring>

namespace pm {

namespace {

// Repeats each source pixel Z times; the canvas columns [x, end) start at
// canvas column `left + x`. A compile-time Z lets the inner copy unroll.
template <int Z>
void expandRow(const QRgb* in, QRgb* out, int left, int x, int end) {
  while (x < end && (left + x) % Z != 0) {  // the partly visible first pixel
    out[x] = in[(left + x) / Z];
    ++x;
  }
  const QRgb* source = in + (left + x) / Z;
  while (x + Z <= end) {
    const QRgb v = *source++;
    for (int i = 0; i < Z; ++i) out[x + i] = v;
    x += Z;
  }
  for (; x < end; ++x) out[x] = *source;  // the partly visible last pixel
}

void expandRowAnyZoom(const QRgb* in, QRgb* out, int z, int left, int x, int end) {
  switch (z) {
    case 2:
      return expandRow<2>(in, out, left, x, end);
    case 3:
      return expandRow<3>(in, out, left, x, end);
    case 4:
      return expandRow<4>(in, out, left, x, end);
    case 5:
      return expandRow<5>(in, out, left, x, end);
    case 6:
      return expandRow<6>(in, out, left, x, end);
    case 7:
      return expandRow<7>(in, out, left, x, end);
    case 8:
      return expandRow<8>(in, out, left, x, end);
    case 9:
      return expandRow<9>(in, out, left, x, end);
    case 10:
      return expandRow<10>(in, out, left, x, end);
    default:
      for (; x < end; ++x) out[x] = in[(left + x) / z];
  }
}

}  // namespace

void copyPixels(QRgb* to, const QRgb* from, int count) {
  if (count <= 8) {
    for (int i = 0; i < count; ++i) to[i] = from[i];
    return;
  }
  std::memcpy(to, from, static_cast<size_t>(count) * sizeof(QRgb));
}

void renderCanvas(const QImage& image, int magnification, const QRect& canvasRect, QImage& dst,
                  QRgb outside) {
  const int z = std::max(1, magnification);
  const int w = canvasRect.width();
  const int h = canvasRect.height();
  if (w <= 0 || h <= 0 || dst.width() < w || dst.height() < h) return;
  const int left = canvasRect.left();
  const int top = canvasRect.top();
  const int imageW = image.width();
  const int imageH = image.height();
  // Canvas columns that show image pixels: [firstX, endX) of the rectangle.
  const long long imageRight = static_cast<long long>(imageW) * z;  // first canvas x past the image
  const int firstX = static_cast<int>(std::clamp<long long>(-left, 0, w));
  const int endX = static_cast<int>(std::clamp<long long>(imageRight - left, firstX, w));

  // Rows by address rather than by scanLine(), which checks for sharing on
  // every call: a narrow strip (a band's edge) is mostly such calls.
  uchar* const dstBits = dst.bits();
  const qsizetype dstLine = dst.bytesPerLine();
  const uchar* const imageBits = image.constBits();
  const qsizetype imageLine = image.bytesPerLine();
  int previousSourceRow = -1;
  QRgb* previousRow = nullptr;
  for (int y = 0; y < h; ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(dstBits + y * dstLine);
    const long long canvasY = static_cast<long long>(top) + y;
    const int sourceRow = canvasY < 0 ? -1 : static_cast<int>(canvasY / z);
    if (sourceRow < 0 || sourceRow >= imageH || imageW == 0) {
      std::fill(out, out + w, outside);
      previousSourceRow = -1;
      continue;
    }
    if (sourceRow == previousSourceRow) {
      copyPixels(out, previousRow, w);
      continue;
    }
    std::fill(out, out + firstX, outside);
    std::fill(out + endX, out + w, outside);
    const QRgb* in = reinterpret_cast<const QRgb*>(imageBits + sourceRow * imageLine);
    if (z == 1) {
      if (endX > firstX) copyPixels(out + firstX, in + left + firstX, endX - firstX);
    } else {
      expandRowAnyZoom(in, out, z, left, firstX, endX);
    }
    previousSourceRow = sourceRow;
    previousRow = out;
  }
}

}  // namespace pm
