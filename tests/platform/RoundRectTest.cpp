/*
 * Draws rounded rectangles and ellipses with RoundRect on small surfaces and checks the pixels.
 * Small shapes are compared as text pictures, larger ones by properties such as mirror symmetry, a
 * closed outline and the thickness of the pen. A flood fill serves as the probe for leaks and
 * gaps, so those tests set the brush between drawing and filling. The broadest comparison builds
 * the same shape from RefShape, which decides each pixel on its own by where its centre lies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PixelText.h"
#include "platform/Raster.h"
#include "platform/Surface.h"

namespace pm {
namespace {

using test::kRed;
using test::paper;
using test::picture;
using test::render;

constexpr Colour kGreen = RGB(0, 255, 0);

TEST(RoundRect, SmallCircleOutline) {
  Surface s = paper(7, 7);
  // Right and bottom are exclusive, so the shape covers columns and rows 1 to 5; a 5 x 5 corner on
  // that 5 x 5 box makes it a full circle.
  RoundRect(s, 1, 1, 6, 6, 5, 5);
  EXPECT_EQ(render(s),
            picture({".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."}));
}

TEST(RoundRect, SmallCircleFilledWithTheBrush) {
  Surface s = paper(7, 7);
  s.fillStyle = FillStyle::Solid;
  s.FillColor = kRed;
  RoundRect(s, 1, 1, 6, 6, 5, 5);
  EXPECT_EQ(render(s),
            picture({".......", "..###..", ".#rrr#.", ".#rrr#.", ".#rrr#.", "..###..", "......."}));
}

TEST(RoundRect, TransparentFillStyleLeavesTheInside) {
  Surface s(FrameKind::None, 7, 7, kGreen);
  s.fillStyle = FillStyle::Transparent;
  s.FillColor = kRed;
  RoundRect(s, 1, 1, 6, 6, 5, 5);
  // Columns and rows 2 to 4 are the inside of the circle; anything but the untouched green, even
  // white, would show as '?'.
  EXPECT_EQ(render(s, 2, 2, 3, 3, {{kGreen, 'g'}}), picture({"ggg", "ggg", "ggg"}));
}

TEST(RoundRect, SquareCornersGiveARectangleOfTheExclusiveBox) {
  Surface s = paper(7, 5);
  RoundRect(s, 1, 1, 6, 4, 0, 0);  // columns 1..5, rows 1..3
  EXPECT_EQ(render(s), picture({".......", ".#####.", ".#...#.", ".#####.", "......."}));
}

TEST(RoundRect, CoordinatesAreNormalisedAndAnEmptyBoxDrawsNothing) {
  Surface a = paper(9, 9, 2), b = paper(9, 9, 2);
  RoundRect(a, 1, 2, 8, 7, 7, 5);
  RoundRect(b, 8, 7, 1, 2, 7, 5);
  EXPECT_EQ(render(b), render(a));
  // The pen is 3 wide, so an empty box that was outlined all the same would leave ink.
  Surface empty = paper(5, 5, 3);
  RoundRect(empty, 2, 1, 2, 4, 5, 5);
  RoundRect(empty, 1, 3, 4, 3, 5, 5);
  EXPECT_EQ(render(empty), render(paper(5, 5)));
}

// An inscribed ellipse is symmetric, stays in its box, touches all four
// sides, and its outline is closed: a fill from the centre cannot get out.
TEST(RoundRect, InscribedEllipseIsSymmetricBoundedAndClosed) {
  struct Box {
    int l, t, r, b;
  };
  for (const Box box : {Box{1, 1, 12, 9}, Box{1, 1, 13, 10}, Box{2, 1, 30, 8}, Box{1, 3, 6, 25}}) {
    SCOPED_TRACE(testing::Message() << box.r - box.l << " x " << box.b - box.t);
    // Margins equal on both sides, so the surface mirrors onto itself.
    Surface s = paper(box.l + box.r, box.t + box.b);
    // Corners of 1000 are cut to the box size, which leaves the inscribed ellipse.
    RoundRect(s, box.l, box.t, box.r, box.b, 1000, 1000);
    bool touches[4] = {};
    for (int y = 0; y < s.ScaleHeight(); ++y)
      for (int x = 0; x < s.ScaleWidth(); ++x) {
        const Colour c = GetPixel(s, x, y);
        // With l 1 and r 12, column 1 pairs with column 11, the last one in the box.
        EXPECT_EQ(c, GetPixel(s, box.l + box.r - 1 - x, y)) << x << "," << y;
        EXPECT_EQ(c, GetPixel(s, x, box.t + box.b - 1 - y)) << x << "," << y;
        if (c != kBlack) continue;
        EXPECT_TRUE(x >= box.l && x < box.r && y >= box.t && y < box.b) << x << "," << y;
        touches[0] |= x == box.l;
        touches[1] |= x == box.r - 1;
        touches[2] |= y == box.t;
        touches[3] |= y == box.b - 1;
      }
    EXPECT_TRUE(touches[0] && touches[1] && touches[2] && touches[3]);

    s.fillStyle = FillStyle::Solid;
    s.FillColor = kRed;
    const int cx = (box.l + box.r) / 2, cy = (box.t + box.b) / 2;
    ASSERT_EQ(GetPixel(s, cx, cy), kWhite);
    // The fill replaces the white connected to the centre; through a hole in the outline it would
    // run on to the corners checked below.
    EXPECT_TRUE(ExtFloodFill(s, cx, cy, kWhite));
    EXPECT_EQ(GetPixel(s, 0, 0), kWhite) << render(s);
    EXPECT_EQ(GetPixel(s, box.l, box.t), kWhite) << render(s);
  }
}

// With a solid brush the outline and the fill leave no gap: a fill from the
// outside corner reaches every pixel that is neither.
TEST(RoundRect, OutlineAndBrushLeaveNoGap) {
  for (int w = 1; w <= 6; ++w) {
    SCOPED_TRACE(w);
    Surface s = paper(34, 26, w);
    s.fillStyle = FillStyle::Solid;
    s.FillColor = kRed;
    RoundRect(s, 5, 5, 29, 21, 24, 16);
    // A second colour tells the outside fill from the brush. White that remains is a gap the flood
    // could not reach, and it is what render writes as '.'.
    s.FillColor = kGreen;
    ASSERT_TRUE(ExtFloodFill(s, 0, 0, kWhite));
    EXPECT_EQ(render(s).find('.'), std::string::npos) << render(s);
  }
}

TEST(RoundRect, PenWidthIsTheOutlineThickness) {
  for (int w = 1; w <= 7; ++w) {
    SCOPED_TRACE(w);
    Surface s = paper(40, 40, w);
    RoundRect(s, 8, 10, 31, 29, 23, 19);  // centre row 19, centre column 19
    int across = 0, down = 0;
    for (int x = 0; x < 20; ++x) across += GetPixel(s, x, 19) == kBlack;
    for (int y = 0; y < 19; ++y) down += GetPixel(s, 19, y) == kBlack;
    EXPECT_EQ(across, w);
    EXPECT_EQ(down, w);
  }
}

// The rule stated per pixel, for comparison with the per-row drawing:
// membership of pixel centres in the rounded box, grown or shrunk.
struct RefShape {
  double cx, cy, hx, hy, a, b;
  RefShape grown(double d) const {
    RefShape r = *this;
    r.hx += d;
    r.hy += d;
    // A radius of 0 stays 0, so a square corner is still square after growing.
    if (a > 0) r.a = std::max(0.0, a + d);
    if (b > 0) r.b = std::max(0.0, b + d);
    r.a = std::min(r.a, std::max(r.hx, 0.0));
    r.b = std::min(r.b, std::max(r.hy, 0.0));
    return r;
  }
  bool contains(int px, int py) const {
    const double ax = std::abs(px + 0.5 - cx), ay = std::abs(py + 0.5 - cy);
    // The tolerance decides pixels whose centre lies exactly on the edge, as happens with even
    // pens. For the square box from 2 to 20 with a pen of 4, the outer edge is at 0.5, the centre
    // of column 0, and the inner edge at 3.5, the centre of column 3; counting both gives columns
    // 0 to 3, four pixels.
    if (hx < 0 || hy < 0 || ax > hx + 1e-7 || ay > hy + 1e-7) return false;
    if (a <= 0 || b <= 0) return true;
    const double dx = std::max(0.0, ax - (hx - a)) / a, dy = std::max(0.0, ay - (hy - b)) / b;
    return dx * dx + dy * dy <= 1 + 1e-7;
  }
  // A contained pixel with an outside neighbour belongs to the pen. With a pen of 1 the outer and
  // inner shapes coincide, and that rim is the whole outline.
  bool interior(int px, int py) const {
    return contains(px, py) && contains(px - 1, py) && contains(px + 1, py) &&
           contains(px, py - 1) && contains(px, py + 1);
  }
};

TEST(RoundRect, MatchesThePerPixelRule) {
  struct Case {
    int l, t, r, b, cw, ch, w;
  };
  const Case cases[] = {
      {2, 2, 21, 17, 19, 15, 1},   {2, 2, 20, 16, 18, 14, 1}, {3, 3, 19, 15, 100, 100, 3},
      {3, 3, 19, 15, 16, 12, 2},   {4, 4, 18, 16, 14, 12, 5}, {2, 2, 22, 18, 6, 4, 1},
      {2, 2, 22, 18, 8, 8, 3},     {2, 2, 20, 15, 0, 0, 1},   {2, 2, 20, 15, 0, 0, 4},
      {-5, -3, 15, 12, 20, 15, 3}, {20, 17, 3, 2, 17, 15, 1}, {5, 5, 6, 6, 1, 1, 1},
      {5, 5, 7, 9, 2, 4, 1},       {6, 6, 8, 9, 2, 3, 4},     {1, 1, 23, 19, 22, 18, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.l << "," << c.t << "," << c.r << "," << c.b << " corner "
                                    << c.cw << "x" << c.ch << " pen " << c.w);
    Surface s = paper(24, 20, c.w);
    s.fillStyle = FillStyle::Solid;
    s.FillColor = kRed;
    RoundRect(s, c.l, c.t, c.r, c.b, c.cw, c.ch);

    const int l = std::min(c.l, c.r), r = std::max(c.l, c.r);
    const int t = std::min(c.t, c.b), b = std::max(c.t, c.b);
    // Corner sizes are capped at the box before halving: 100 x 100 on the 16 x 12 box gives radii
    // of 8 and 6.
    const RefShape shape{(l + r) / 2.0,
                         (t + b) / 2.0,
                         (r - l) / 2.0,
                         (b - t) / 2.0,
                         std::min(c.cw, r - l) / 2.0,
                         std::min(c.ch, b - t) / 2.0};
    const double h = (c.w - 1) / 2.0;
    const RefShape outer = shape.grown(h), inner = shape.grown(-h);
    Surface expected = paper(24, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 24; ++x) {
        // The inside is tested first because its pixels also lie in the outer shape and would
        // otherwise turn black.
        if (inner.interior(x, y))
          SetPixelV(expected, x, y, kRed);
        else if (outer.contains(x, y))
          SetPixelV(expected, x, y, kBlack);
      }
    EXPECT_EQ(render(s), render(expected));
  }
}

TEST(RoundRect, WidePenEllipseStaysNearItsBox) {
  // The circle tool's release at 200 % zoom: RoundRect(10, 10, 50, 30, 50, 30).
  Surface s = paper(60, 40, 3);
  RoundRect(s, 10, 10, 50, 30, 50, 30);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (GetPixel(s, x, y) == kBlack) {
        // The box covers columns 10 to 49 and rows 10 to 29; a pen of 3 reaches one pixel further
        // on each side.
        EXPECT_TRUE(x >= 9 && x <= 50 && y >= 9 && y <= 30) << x << "," << y;
      }
  EXPECT_EQ(GetPixel(s, 9, 19), kBlack);  // the pen is centred on the box edge
  EXPECT_EQ(GetPixel(s, 29, 9), kBlack);
  EXPECT_EQ(GetPixel(s, 12, 19), kWhite);  // 3 pixels thick
}

}  // namespace
}  // namespace pm
