/*
 * Shrinks an image by picking one source pixel per thumbnail pixel, reading the source rows as
 * 32-bit pixels.
 */
#include "platform/Thumbnail.h"

#include <algorithm>

#include "platform/Rounding.h"

namespace pm {

QImage thumbnailOf(const QImage& image, int side) {
  if (image.isNull() || side < 1) return {};
  const int w = image.width(), h = image.height();
  const double scale = std::min(1.0, static_cast<double>(side) / std::max(w, h));
  // A 1000 x 2 image at side 100 scales to height 0.2, raised to 1.
  const int tw = std::max(1, roundToInt(w * scale)), th = std::max(1, roundToInt(h * scale));
  QImage thumbnail(tw, th, QImage::Format_RGB32);
  if (thumbnail.isNull()) return {};
  for (int y = 0; y < th; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(
        image.constScanLine(static_cast<int>((static_cast<qint64>(y) * h + h / 2) / th)));
    auto* to = reinterpret_cast<QRgb*>(thumbnail.scanLine(y));
    // With w = 10 and tw = 4 this reads columns 1, 3, 6 and 8.
    for (int x = 0; x < tw; ++x) to[x] = from[(static_cast<qint64>(x) * w + w / 2) / tw];
  }
  return thumbnail;
}

}  // namespace pm
