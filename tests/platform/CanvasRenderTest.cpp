#include <gtest/gtest.h>

#include <QImage>

#include "platform/CanvasRender.h"

namespace pm {
namespace {

// Every canvas pixel must show image pixel floor(c / z), whatever part of the
// canvas is rendered: offsets that cut an image pixel in two, rectangles
// reaching past the image, and every magnification.
TEST(CanvasRender, EachCanvasPixelShowsTheImagePixelUnderIt) {
  QImage image(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) image.setPixel(x, y, qRgb(x * 30, y * 50, 7));
  const QRgb outside = qRgb(1, 2, 3);
  for (int z = 1; z <= 10; ++z) {
    for (const QRect r : {QRect(0, 0, 7 * z, 5 * z), QRect(z / 2 + 1, 1, 3 * z + 1, 2 * z + 1),
                          QRect(-2, -3, 7 * z + 5, 5 * z + 6)}) {
      QImage view(r.size(), QImage::Format_RGB32);
      renderCanvas(image, z, r, view, outside);
      for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
          const int cx = r.left() + x, cy = r.top() + y;
          const bool inside = cx >= 0 && cy >= 0 && cx < 7 * z && cy < 5 * z;
          const QRgb expected = inside ? image.pixel(cx / z, cy / z) : outside;
          ASSERT_EQ(view.pixel(x, y), expected) << "z " << z << " at " << cx << "," << cy;
        }
    }
  }
}

}  // namespace
}  // namespace pm
