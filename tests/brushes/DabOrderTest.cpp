// The dabs walk each ring as column runs, without a table of visited
// offsets, and read and write the pixels directly. Here the dabs are laid
// the long way on the same pictures, with a table of visited offsets and a
// pixel read and write for every offset, and must agree to the bit.

#include <gtest/gtest.h>

#include <QImage>
#include <QRandomGenerator>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "platform/Surface.h"
#include "tools/BrushDabs.h"

namespace pm::test {
namespace {

using Visit = std::function<void(Surface&, int ring, int x, int y)>;

// Lays a dab in the plainest way. A pixel goes to the first ring whose disc holds it, and columns
// run left to right, each from top to bottom. That order is part of the expected result for the
// blur, whose blocks overlap and read what earlier blocks wrote. With no rings nothing is visited.
void longWay(Surface& s, int cx, int cy, int size, int rings, const Visit& visit) {
  std::vector<bool> done((2 * size + 1) * (2 * size + 1), false);
  for (int i = 1; i <= rings; ++i) {
    // Size 3 with 2 rings gives radii 2 (from 1.5) and 3. The last radius is always the size
    // itself, so the table of 2 * size + 1 per side is just large enough.
    const int r = roundToInt(static_cast<double>(size) / rings * i);
    for (int dx = -r; dx <= r; ++dx)
      for (int dy = -r; dy <= r; ++dy) {
        // Adding size shifts offsets from -size..size to 0..2 * size, so the index is never
        // negative.
        const std::size_t flag = (dx + size) * (2 * size + 1) + (dy + size);
        // Square corners outside this disc are skipped without being flagged, which leaves them to
        // a wider ring.
        if (done[flag] || dx * dx + dy * dy > r * r) continue;
        visit(s, i, cx + dx, cy + dy);
        done[flag] = true;
      }
  }
}

// Position 0 gives f and position `steps` gives k. From k = 255 to f = 0 in 30 steps, a step is
// -8.5, so position 26 gives 0 + 26 * 8.5 = 221. Equal channels take a step of 0 and stay put.
int towards(int f, int k, int steps, int pos) {
  const double step = f != k ? static_cast<double>(f - k) / steps : 0;
  return roundToInt(std::clamp(f - pos * step, 0.0, 255.0));
}

// Builds a visitor that moves a pixel from its own colour k towards f, with `pos` turning the ring
// number, counted from 1, into a position. It copies `pos`, but the callers' lambdas refer to
// their locals, so the visitor must not outlive those.
Visit blendVisit(Colour f, int steps, const std::function<int(int)>& pos) {
  return [=](Surface& s, int ring, int x, int y) {
    const Colour k = GetPixel(s, x, y);
    // With no steps `towards` would divide by zero, so the pixel is written back as it was.
    if (steps <= 0) return SetPixelV(s, x, y, k);
    const int p = pos(ring);
    SetPixelV(s, x, y,
              RGB(towards(redOf(f), redOf(k), steps, p), towards(greenOf(f), greenOf(k), steps, p),
                  towards(blueOf(f), blueOf(k), steps, p)));
  };
}

// Averages the 2 x 2 block whose bottom-right pixel is (x, y). The four pixels are read before the
// first is written, so the mean never mixes in its own result. The ring makes no difference here.
void blurBlock(Surface& s, int, int x, int y) {
  const Colour p[4] = {GetPixel(s, x, y), GetPixel(s, x, y - 1), GetPixel(s, x - 1, y - 1),
                       GetPixel(s, x - 1, y)};
  int sum[3] = {0, 0, 0};
  for (const Colour c : p) {
    // The invalid colour -1 splits with a red of -1; clamping makes it count as plain black.
    sum[0] += std::clamp(redOf(c), 0, 255);
    sum[1] += std::clamp(greenOf(c), 0, 255);
    sum[2] += std::clamp(blueOf(c), 0, 255);
  }
  const Colour mean =
      RGB(roundToInt(sum[0] / 4.0), roundToInt(sum[1] / 4.0), roundToInt(sum[2] / 4.0));
  SetPixelV(s, x, y, mean);
  SetPixelV(s, x, y - 1, mean);
  SetPixelV(s, x - 1, y - 1, mean);
  SetPixelV(s, x - 1, y, mean);
}

// Opaque random pixels, fixed by the seed so that a failing case can be repeated.
Surface noise(int width, int height, quint32 seed) {
  Surface s(FrameKind::None, width, height);
  QRandomGenerator random(seed);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(s.image().scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = 0xff000000u | (random.generate() & 0xffffff);
  }
  return s;
}

TEST(RoundBrushDabs, AgreeToTheBitWithTheLongWay) {
  const int sizes[] = {2, 3, 4, 5, 7, 10, 13, 24, 37};
  const double pressures[] = {0, 33.3, 50, 99.5, 100};
  // On the 40 x 34 picture these are an inner point, the top-left corner, the right edge, a point
  // left of the picture and the bottom row.
  const QPoint centres[] = {{20, 17}, {0, 0}, {39, 3}, {-4, 30}, {25, 33}};
  quint32 seed = 1;
  for (const int size : sizes)
    for (const QPoint c : centres) {
      const int rings = roundToInt(size / 2.0);
      SCOPED_TRACE(testing::Message() << "size " << size << " at " << c.x() << ", " << c.y());
      for (const double pressure : pressures) {
        SCOPED_TRACE(pressure);
        const Colour paint = RGB(200, 17, 90);
        Surface fast = noise(40, 34, ++seed), slow = fast;
        AirbrushDab(fast.image(), c.x(), c.y(), size, rings, pressure, paint);
        // At pressure 50 with 5 rings there are 30 steps; ring 1 stands at position 26 and ring 5
        // at 30, where the pixel keeps its colour.
        longWay(slow, c.x(), c.y(), size, rings,
                blendVisit(paint, roundToInt((11 - pressure / 10) * rings),
                           [&](int i) { return roundToInt((10 - pressure / 10) * rings + i); }));
        EXPECT_EQ(fast.image(), slow.image()) << "airbrush";
        for (const bool darken : {false, true}) {
          // The comma runs left to right: `fast` gets its new noise first, then `slow` takes the
          // same picture.
          fast = noise(40, 34, ++seed), slow = fast;
          BrightenBrush(fast.image(), c.x(), c.y(), size, rings, pressure, darken);
          // At pressure 50 with 5 rings there are 255 steps and ring 1 is at 251, so grey 128
          // moves 4 / 255 of the way to white, to 130.
          longWay(slow, c.x(), c.y(), size, rings,
                  blendVisit(darken ? kBlack : kWhite, roundToInt((101 - pressure) * rings),
                             [&](int i) { return roundToInt(i + (100 - pressure) * rings); }));
          EXPECT_EQ(fast.image(), slow.image()) << (darken ? "darken" : "brighten");
        }
      }
      Surface fast = noise(40, 34, ++seed), slow = fast;
      BlurBrush(fast.image(), c.x(), c.y(), size, rings);
      longWay(slow, c.x(), c.y(), size, rings, blurBlock);
      EXPECT_EQ(fast.image(), slow.image()) << "blur";
    }
}

// The blends look each channel up in tables filled several values at a time;
// random colours and pressures on large dabs reach every ring's table.
TEST(RoundBrushDabs, LargeDabsOfRandomColoursAgreeToTheBitWithTheLongWay) {
  QRandomGenerator random(25);
  for (const int size : {50, 100}) {
    for (int i = 0; i < 3; ++i) {
      const int rings = roundToInt(size / 2.0);
      // Tenths from 0 to 100, both ends included.
      const double pressure = random.bounded(1001) / 10.0;
      const Colour paint =
          RGB(random.bounded(256), random.bounded(256), i == 2 ? 0 : random.bounded(256));
      // From -20 to 229 on a 210-pixel picture, so some centres may fall outside and the dab is
      // clipped.
      const QPoint c(random.bounded(-20, 230), random.bounded(-20, 230));
      SCOPED_TRACE(testing::Message() << "size " << size << ", pressure " << pressure << ", colour "
                                      << paint << " at " << c.x() << ", " << c.y());
      Surface fast = noise(210, 210, random.generate()), slow = fast;
      AirbrushDab(fast.image(), c.x(), c.y(), size, rings, pressure, paint);
      longWay(slow, c.x(), c.y(), size, rings,
              blendVisit(paint, roundToInt((11 - pressure / 10) * rings),
                         [&](int r) { return roundToInt((10 - pressure / 10) * rings + r); }));
      EXPECT_EQ(fast.image(), slow.image()) << "airbrush";
      const bool darken = i == 1;
      fast = noise(210, 210, random.generate()), slow = fast;
      BrightenBrush(fast.image(), c.x(), c.y(), size, rings, pressure, darken);
      longWay(slow, c.x(), c.y(), size, rings,
              blendVisit(darken ? kBlack : kWhite, roundToInt((101 - pressure) * rings),
                         [&](int r) { return roundToInt(r + (100 - pressure) * rings); }));
      EXPECT_EQ(fast.image(), slow.image()) << (darken ? "darken" : "brighten");
    }
  }
}

}  // namespace
}  // namespace pm::test
