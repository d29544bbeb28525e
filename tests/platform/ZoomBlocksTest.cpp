#include <gtest/gtest.h>

#include "platform/ZoomBlocks.h"

namespace pm::test {
namespace {

// Every canvas pixel of the reduced canvas reaches an image pixel inside the
// image, a box placed at that pixel starts on the same canvas pixel, and no
// image pixel lies past the canvas; pixels before the image follow the same
// steps.
TEST(ZoomBlocks, ACanvasPixelAndTheImagePixelItReachesMeetBothWays) {
  for (const ReducedLevel& level : kReducedLevels) {
    for (const int length : {1, 2, 3, 7, 100, 1005}) {
      SCOPED_TRACE(testing::Message() << level.percent << " %, " << length);
      const int canvas = static_cast<int>(canvasLength(length, level.percent));
      EXPECT_EQ(canvas, reducedLength(length, level.num, level.den));
      for (int c = -3; c < canvas; ++c) {
        const double image = imagePositionOf(c, level.percent);
        ASSERT_EQ(canvasPixelOf(static_cast<int>(image), level.percent), c) << c;
        if (c >= 0) {
          ASSERT_LT(image, length) << c;
        }
      }
      // The last canvas pixel's block holds the image's last pixel.
      EXPECT_GE(imagePositionOf(canvas, level.percent), length);
    }
  }
}

}  // namespace
}  // namespace pm::test
