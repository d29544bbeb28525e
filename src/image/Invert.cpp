/*
 * Inverts colours in place, flipping the low 24 bits of each pixel.
 */
#include "image/Invert.h"

namespace pm {

void invertColours(QImage& image) {
  if (image.isNull()) return;
  // bits() detaches shared pixels first, so other copies stay unchanged.
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
    for (int x = 0; x < width; ++x) row[x] ^= 0x00ffffffu;
  }
}

}  // namespace pm
