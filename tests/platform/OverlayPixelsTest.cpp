/*
 * Checks the pixel walkers for shape outlines and for the follow line, which hand each pixel to a
 * callback. For outlines, random bands and clips go both to shapeOutlinePixels and to a plain
 * listing of the same shape, and the two sets must agree. For lines, the path itself is tested:
 * its ends, its steps and the absence of repeats. The random generators have fixed seeds, so a
 * failure can be repeated.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/OverlayPixels.h"
#include "platform/Rounding.h"

namespace pm {
namespace {

// The outlines as plainly as they can be listed: every pixel each walk
// reaches, duplicates and all, then sorted, made unique and cut to the clip.
// The walkers must visit exactly these pixels, each once.

std::vector<QPoint> plainSet(std::vector<QPoint> points, const QRect& clip) {
  // Cutting to the clip comes last in the plain listing, so the clip cannot influence which pixels
  // a shape is made of.
  std::erase_if(points, [&](const QPoint& p) { return !clip.contains(p); });
  std::sort(points.begin(), points.end(), [](const QPoint& a, const QPoint& b) {
    return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
  });
  // unique drops only adjacent equals, so it relies on the sort by row and column before it.
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

std::vector<QPoint> plainRectangle(const ShapeOverlay& o, const QRect& clip) {
  std::vector<QPoint> out;
  // In the default rounding mode nearbyint sends halves to the even neighbour: 0.5 gives 0, but
  // 1.5 and 2.5 both give 2. Position and size are rounded separately, so Left 2.5 and Width 3.5
  // cover columns 2 to 5.
  const int left = static_cast<int>(std::nearbyint(o.Left));
  const int top = static_cast<int>(std::nearbyint(o.Top));
  const int right = left + static_cast<int>(std::nearbyint(o.Width)) - 1;
  const int bottom = top + static_cast<int>(std::nearbyint(o.Height)) - 1;
  // A size that rounds to 0 has no outline at all.
  if (right < left || bottom < top) return out;
  const auto keep = [&](int x, int y) {
    // Dots depend on canvas coordinates, not on the distance from the corner, so the pattern stays
    // put when the band moves.
    if (!o.dotted || !((x + y) & 1)) out.emplace_back(x, y);
  };
  for (int x = left; x <= right; ++x) {
    keep(x, top);
    keep(x, bottom);
  }
  for (int y = top; y <= bottom; ++y) {
    keep(left, y);
    keep(right, y);
  }
  return plainSet(out, clip);
}

std::vector<QPoint> plainEllipse(const ShapeOverlay& o, const QRect& clip) {
  std::vector<QPoint> out;
  const double a = o.Width / 2, b = o.Height / 2;
  if (a <= 0 || b <= 0) return out;
  // Half a pixel is taken off so that whole numbers mean pixel centres. Left 10 and Width 5 give a
  // centre of 12 and a radius of 2, which reaches columns 10 to 14.
  const double cx = o.Left + a - 0.5, cy = o.Top + b - 0.5;
  const auto keep = [&](int x, int y) {
    if (!o.dotted || !((x + y) & 1)) out.emplace_back(x, y);
  };
  const auto round = [](double v) { return static_cast<int>(std::nearbyint(v)); };
  for (int x = round(o.Left); x <= round(o.Left + o.Width) - 1; ++x) {
    // For bands up to one pixel wide a - 0.5 is zero or negative, so a itself becomes the divisor.
    const double u = (x - cx) / (a - 0.5 > 0 ? a - 0.5 : a);
    // Rounding can add a column just outside the curve, where the root would be NaN: Left 0.4 and
    // Width 5 start at column 0, but u is -1.2 there.
    if (std::abs(u) > 1) continue;
    const double dy = (b - 0.5) * std::sqrt(1 - u * u);
    keep(x, round(cy - dy));
    keep(x, round(cy + dy));
  }
  // The column walk leaves gaps where the outline is steep, and this walk over the rows fills
  // them. Pixels found by both are merged in plainSet.
  for (int y = round(o.Top); y <= round(o.Top + o.Height) - 1; ++y) {
    const double v = (y - cy) / (b - 0.5 > 0 ? b - 0.5 : b);
    if (std::abs(v) > 1) continue;
    const double dx = (a - 0.5) * std::sqrt(1 - v * v);
    keep(round(cx - dx), y);
    keep(round(cx + dx), y);
  }
  return plainSet(out, clip);
}

// Keeps the order of the visits and any repeats, which the tests below depend on.
template <class Walk>
std::vector<QPoint> walked(Walk&& walk) {
  std::vector<QPoint> out;
  walk([&](int x, int y) { out.emplace_back(x, y); });
  return out;
}

// Random bands over a small canvas, reaching past its edges, with fractions
// of a pixel from zooms below 100 % and halves that round either way.
TEST(OverlayPixels, OutlinesVisitThePlainListsPixelsOnceEach) {
  std::mt19937 random(25);
  std::uniform_real_distribution<double> place(-30, 90), size(0, 80);
  std::uniform_int_distribution<int> coin(0, 1), halves(-60, 180);
  int compared = 0;
  for (int i = 0; i < 4000; ++i) {
    ShapeOverlay o;
    o.dotted = coin(random);
    if (coin(random)) {
      o.Move(place(random), place(random), size(random), size(random));
    } else {
      o.Move(halves(random) / 2.0, halves(random) / 2.0, std::abs(halves(random)) / 4.0,
             std::abs(halves(random)) / 4.0);
    }
    const QRect clip(std::uniform_int_distribution<int>(-5, 40)(random),
                     std::uniform_int_distribution<int>(-5, 40)(random),
                     std::uniform_int_distribution<int>(1, 60)(random),
                     std::uniform_int_distribution<int>(1, 60)(random));
    for (const auto kind : {ShapeOverlay::Kind::Rectangle, ShapeOverlay::Kind::Ellipse}) {
      o.kind = kind;
      std::vector<QPoint> fast = walked([&](auto visit) { shapeOutlinePixels(o, clip, visit); });
      // Taken before plainSet removes repeats and pixels outside the clip, so that any such pixel
      // shows up as a smaller size afterwards.
      const std::size_t visits = fast.size();
      const std::vector<QPoint> plain =
          kind == ShapeOverlay::Kind::Rectangle ? plainRectangle(o, clip) : plainEllipse(o, clip);
      fast = plainSet(fast, clip);
      ASSERT_EQ(fast.size(), visits) << "a pixel visited twice or outside the clip, band " << i;
      ASSERT_EQ(fast, plain) << (kind == ShapeOverlay::Kind::Rectangle ? "rectangle " : "ellipse ")
                             << o.Left << ", " << o.Top << ", " << o.Width << " x " << o.Height;
      compared += !plain.empty();
    }
  }
  // Empty outlines match trivially, so enough of the 8000 comparisons must have had pixels in
  // them.
  EXPECT_GT(compared, 1000);
}

TEST(OverlayPixels, TheFollowLineIsOneUnbrokenPathBetweenItsEnds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> place(-50, 50);
  for (int i = 0; i < 500; ++i) {
    const LineOverlay l{true, place(random), place(random), place(random), place(random)};
    const std::vector<QPoint> path = walked([&](auto visit) { linePixels(l, visit); });
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), QPoint(roundToInt(l.X1), roundToInt(l.Y1)));
    EXPECT_EQ(path.back(), QPoint(roundToInt(l.X2), roundToInt(l.Y2)));
    for (std::size_t k = 1; k < path.size(); ++k) {
      const QPoint step = path[k] - path[k - 1];
      // A step of zero would pass here, and the comparison of sizes below catches it.
      ASSERT_LE(std::max(std::abs(step.x()), std::abs(step.y())), 1) << "a gap in line " << i;
    }
    // The clip holds every possible end point, so the size can shrink only if the path visits a
    // pixel twice or strays far outside.
    EXPECT_EQ(plainSet(path, QRect(-60, -60, 120, 120)).size(), path.size()) << "line " << i;
  }
}

}  // namespace
}  // namespace pm
