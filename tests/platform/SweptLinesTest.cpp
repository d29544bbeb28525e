#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/Rounding.h"
#include "platform/Spans.h"
#include "platform/Surface.h"

namespace pm {
namespace {

// A sweep as a blend makes one: lines across the drag half a pixel apart,
// each long enough to cross the image, their ends rounded to whole pixels,
// a line whose first end has not moved left out, the colour changing every
// few lines.
std::vector<spans::SweptLine> sweep(std::mt19937& random, int width, int height) {
  std::uniform_real_distribution<double> anywhere(-2.0 * width - 5, 3.0 * width + 5);
  std::uniform_real_distribution<double> anyHeight(-2.0 * height - 5, 3.0 * height + 5);
  std::uniform_int_distribution<int> runLength(1, 12);
  const double cx = anywhere(random), cy = anyHeight(random);
  const double ex = anywhere(random), ey = anyHeight(random);
  const double angle = std::atan2(-(ey - cy), ex - cx);
  const double sinA = std::sin(angle), cosA = std::cos(angle);
  double reach = 0;
  for (const double x : {0.0, 1.0 * width})
    for (const double y : {0.0, 1.0 * height}) reach = std::max(reach, std::hypot(cx - x, cy - y));
  const double length = std::hypot(ex - cx, ey - cy);
  const int every = runLength(random);
  std::vector<spans::SweptLine> lines;
  int lastX = 0, lastY = 0;
  for (long step = 0; step * 0.5 <= length; ++step) {
    const double t = step * 0.5;
    const int x1 = roundToInt(cx - reach * sinA + t * cosA);
    const int y1 = roundToInt(cy - reach * cosA - t * sinA);
    const int x2 = roundToInt(cx + reach * sinA + t * cosA);
    const int y2 = roundToInt(cy + reach * cosA - t * sinA);
    if (x1 == lastX && y1 == lastY) continue;
    lastX = x1;
    lastY = y1;
    const int level = static_cast<int>(step / every) % 256;
    lines.push_back({x1, y1, x2, y2, RGB(level, 255 - level, (level * 7) % 256)});
  }
  return lines;
}

QImage randomImage(std::mt19937& random, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) row[x] = 0xff000000u | (random() & 0xffffffu);
  }
  return image;
}

// The one-write sweep against the lines drawn one by one, on odd sizes and
// sweeps starting and ending anywhere in or around the image, on one thread
// and on several. A sweep it turns down must leave the image untouched.
TEST(SweptWideLines, MatchesTheLinesDrawnOneByOne) {
  std::mt19937 random(25);
  std::uniform_int_distribution<int> size(1, 37), large(100, 400);
  int swept = 0, cases = 0;
  for (int n = 0; n < 620; ++n) {
    // A few larger images: longer lines wander further from their ideal.
    const bool big = n >= 600;
    const int width = big ? large(random) : size(random);
    const int height = big ? large(random) : size(random);
    const std::vector<spans::SweptLine> lines = sweep(random, width, height);
    Surface plain(FrameKind::Flat);
    plain.setPicture(randomImage(random, width, height));
    plain.DrawWidth = 3;
    const QImage before = plain.image().copy();
    for (const auto& line : lines) plain.Line(line.x1, line.y1, line.x2, line.y2, line.colour);
    for (const int threads : {1, 3}) {
      QImage fast = before.copy();
      ++cases;
      if (spans::sweptWideLines(fast, lines, 3, threads)) {
        ++swept;
        ASSERT_EQ(fast, plain.image())
            << "case " << n << ", " << width << " x " << height << ", " << threads << " threads";
      } else {
        ASSERT_EQ(fast, before) << "case " << n;
      }
    }
  }
  // Most blends are sweeps; the test is worth little if none were taken.
  EXPECT_GT(swept, cases / 2);
}

}  // namespace
}  // namespace pm
