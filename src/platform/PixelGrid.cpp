#include "platform/PixelGrid.h"

#include <algorithm>

namespace pm {

void drawPixelGrid(QImage& canvas, const QRect& canvasRect, int magnification, QSize imageSize) {
  if (magnification < 2 || canvas.depth() != 32) return;
  // The image's own part of the rectangle: a line runs only between image
  // pixels. 64-bit products: a zoomed canvas is far wider than an int's pixels.
  const qint64 imageRight = qint64{imageSize.width()} * magnification;
  const qint64 imageBottom = qint64{imageSize.height()} * magnification;
  const int left = std::max(canvasRect.left(), 0);
  const int top = std::max(canvasRect.top(), 0);
  const int right = static_cast<int>(std::min<qint64>(canvasRect.right() + qint64{1}, imageRight));
  const int bottom =
      static_cast<int>(std::min<qint64>(canvasRect.bottom() + qint64{1}, imageBottom));
  if (left >= right || top >= bottom) return;
  // The first column of a line at or after `left`, past the image's edge.
  const int firstColumn =
      std::max(magnification, (left + magnification - 1) / magnification * magnification);
  for (int y = top; y < bottom; ++y) {
    auto* row = reinterpret_cast<QRgb*>(canvas.scanLine(y - canvasRect.top()));
    const int shift = canvasRect.left();
    if (y >= magnification && y % magnification == 0) {
      for (int x = left; x < right; ++x) row[x - shift] ^= kPixelGridFlip;
      continue;
    }
    for (int x = firstColumn; x < right; x += magnification) row[x - shift] ^= kPixelGridFlip;
  }
}

bool onPixelGrid(int x, int y, int magnification, QSize imageSize) {
  if (x < 0 || y < 0 || x >= qint64{imageSize.width()} * magnification ||
      y >= qint64{imageSize.height()} * magnification)
    return false;
  return (x >= magnification && x % magnification == 0) ||
         (y >= magnification && y % magnification == 0);
}

}  // namespace pm
