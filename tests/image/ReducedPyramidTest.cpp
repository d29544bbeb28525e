#include <gtest/gtest.h>

#include <cstdint>

#include "image/ReducedPyramid.h"
#include "image/Resample.h"

namespace pm::test {
namespace {

// Every byte its own, alpha included, so a sum that mixes up bytes or
// blocks shows.
QImage noise(int width, int height, std::uint32_t seed) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      row[x] = seed;
    }
  }
  return image;
}

QImage direct(const QImage& image, int den) {
  QImage reduced(reducedSize(image.size(), 1, den), image.format());
  reduceAreaPlain(image, 1, den, reduced, reduced.rect());
  return reduced;
}

void expectEveryLevelDirect(const ReducedPyramid& pyramid, const QImage& image) {
  for (int den : ReducedPyramid::kDenominators) {
    SCOPED_TRACE(den);
    EXPECT_EQ(pyramid.level(1, den), direct(image, den));
  }
}

// Sizes with whole blocks at every level, with cut-short last blocks, and
// smaller than a block.
TEST(ReducedPyramid, EveryLevelIsTheAreaAverageOfTheWholeImage) {
  const QSize sizes[] = {{200, 100}, {237, 181}, {7, 3}, {1, 260}, {1003, 57}};
  for (const QSize size : sizes) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const QImage image = noise(size.width(), size.height(), 7u + size.width());
    ReducedPyramid pyramid;
    ASSERT_TRUE(pyramid.build(image));
    EXPECT_EQ(pyramid.source(), size);
    expectEveryLevelDirect(pyramid, image);
  }
}

// A change of a few pixels is taken in by every level without a pass over
// the image, and the levels stay what a whole reduction makes.
TEST(ReducedPyramid, AChangedAreaIsTakenInByEveryLevel) {
  QImage image = noise(237, 181, 3u);
  ReducedPyramid pyramid;
  ASSERT_TRUE(pyramid.build(image));
  const QRect changes[] = {{0, 0, 1, 1}, {95, 97, 12, 9}, {230, 175, 7, 6}, {150, 0, 1, 181}};
  std::uint32_t seed = 11;
  for (const QRect& change : changes) {
    SCOPED_TRACE(testing::Message() << change.x() << ", " << change.y());
    const QImage patch = noise(change.width(), change.height(), seed++);
    for (int y = 0; y < change.height(); ++y)
      std::memcpy(image.scanLine(change.y() + y) + change.x() * 4, patch.constScanLine(y),
                  static_cast<size_t>(change.width()) * 4);
    pyramid.update(image, change);
    expectEveryLevelDirect(pyramid, image);
  }
}

}  // namespace
}  // namespace pm::test
