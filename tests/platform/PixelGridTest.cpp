#include <gtest/gtest.h>

#include <QImage>

#include "platform/PixelGrid.h"

namespace pm {
namespace {

// A grid pixel lies on the first column or row of an image pixel other than
// the image's first, inside the image; it is the canvas pixel moved by half
// of every channel, and every other pixel is left as it was, whatever part
// of the canvas is drawn.
TEST(PixelGrid, LinesRunBetweenImagePixelsOverTheImageOnly) {
  const QSize image(3, 2);
  for (int z : {4, 5, 8}) {
    for (const QRect r : {QRect(0, 0, 3 * z, 2 * z), QRect(z - 1, 1, 2 * z, z + 2),
                          QRect(-2, -3, 3 * z + 6, 2 * z + 7), QRect(z + 1, z + 1, 1, 1)}) {
      QImage canvas(r.size(), QImage::Format_RGB32);
      for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) canvas.setPixel(x, y, qRgb(x * 7, y * 11, 200));
      const QImage before = canvas.copy();
      drawPixelGrid(canvas, r, z, image);
      for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
          const int cx = r.left() + x, cy = r.top() + y;
          const bool inside = cx >= 0 && cy >= 0 && cx < 3 * z && cy < 2 * z;
          const bool line = inside && ((cx > 0 && cx % z == 0) || (cy > 0 && cy % z == 0));
          const QRgb expected = line ? before.pixel(x, y) ^ 0x00808080 : before.pixel(x, y);
          ASSERT_EQ(canvas.pixel(x, y), expected) << "z " << z << " at " << cx << "," << cy;
        }
    }
  }
}

}  // namespace
}  // namespace pm
