#include "platform/CanvasRender.h"

#include <algorithm>
#include <cstring>

namespace pm {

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

  int previousSourceRow = -1;
  QRgb* previousRow = nullptr;
  for (int y = 0; y < h; ++y) {
    QRgb* out = reinterpret_cast<QRgb*>(dst.scanLine(y));
    const long long canvasY = static_cast<long long>(top) + y;
    const int sourceRow = canvasY < 0 ? -1 : static_cast<int>(canvasY / z);
    if (sourceRow < 0 || sourceRow >= imageH || imageW == 0) {
      std::fill(out, out + w, outside);
      previousSourceRow = -1;
      continue;
    }
    if (sourceRow == previousSourceRow) {
      std::memcpy(out, previousRow, static_cast<size_t>(w) * sizeof(QRgb));
      continue;
    }
    std::fill(out, out + firstX, outside);
    std::fill(out + endX, out + w, outside);
    const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(sourceRow));
    if (z == 1) {
      if (endX > firstX)
        std::memcpy(out + firstX, in + left + firstX,
                    static_cast<size_t>(endX - firstX) * sizeof(QRgb));
    } else {
      int x = firstX;
      while (x < endX) {
        const int canvasX = left + x;
        const int sourceX = canvasX / z;
        const int runEnd = std::min(endX, (sourceX + 1) * z - left);
        std::fill(out + x, out + runEnd, in[sourceX]);
        x = runEnd;
      }
    }
    previousSourceRow = sourceRow;
    previousRow = out;
  }
}

}  // namespace pm
