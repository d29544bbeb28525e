/*
 * Draws thin lines, dots, wide lines and boxes on small blank surfaces and checks which pixels get
 * inked. Small cases go through render and must equal the text picture written beside them.
 * Strokes at many angles and with far ends are instead checked pixel by pixel against
 * withinCapsule, a slow distance formula that uses nothing from the drawing code. Each case draws
 * on a surface of its own, so no ink carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "PixelText.h"
#include "platform/Raster.h"
#include "platform/Surface.h"

namespace pm {
namespace {

using test::paper;
using test::picture;
using test::render;

struct ThinCase {
  const char* name;
  // Doubles, because the cases also pass fractions of a pixel.
  double x1, y1, x2, y2;
  std::string expected;
};

TEST(ThinLine, IncludesBothEndPoints) {
  // The cases with ends far off the surface must ink the same pixels as an uncut line would: from
  // -40000 to 40000 on the diagonal, exactly (0, 0), (1, 1) and (2, 2) remain of it.
  const ThinCase cases[] = {
      {"horizontal", 1, 1, 4, 1, picture({"......", ".####.", "......"})},
      {"vertical", 2, 0, 2, 2, picture({"..#...", "..#...", "..#..."})},
      {"single point", 3, 1, 3, 1, picture({"......", "...#..", "......"})},
      {"diagonal", 0, 0, 2, 2, picture({"#.....", ".#....", "..#..."})},
      {"anti-diagonal", 5, 0, 3, 2, picture({".....#", "....#.", "...#.."})},
      // Halfway points round away from the left end: y = 0, 0.25, 0.5 ...
      {"shallow", 0, 0, 4, 1, picture({"##....", "..###.", "......"})},
      {"shallow, drawn backwards", 4, 1, 0, 0, picture({"##....", "..###.", "......"})},
      // 0.5 -> 0, 1.4 -> 1, 2.5 -> 2, 0.6 -> 1.
      {"rounded coordinates", 0.5, 1.4, 2.5, 0.6, picture({"......", "###...", "......"})},
      {"clipped at both ends", -10, 1, 20, 1, picture({"......", "######", "......"})},
      {"far past both corners", -40000, -40000, 40000, 40000,
       picture({"#.....", ".#....", "..#..."})},
      {"far past top and bottom", 3, -40000, 3, 40000, picture({"...#..", "...#..", "...#.."})},
      {"far beside the surface", -40000, 10, 40000, 14, picture({"......", "......", "......"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s = paper(6, 3);
    s.Line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(render(s), c.expected);
  }
}

TEST(ThinLine, SteepLine) {
  Surface s = paper(3, 5);
  // Here y is the major axis, so each row gets one pixel while x grows by a quarter: 1, 1.25, 1.5,
  // 1.75, 2. The halfway point in row 2 goes to column 2, like the shallow case with the axes
  // exchanged.
  s.Line(1, 0, 2, 4);
  EXPECT_EQ(render(s), picture({".#.", ".#.", "..#", "..#", "..#"}));
}

// Whatever the direction: one pixel per step of the major axis, each
// 8-adjacent to the last, from the first end point to the second, and the
// same pixels when drawn backwards.
TEST(ThinLine, StepsOnePixelAtATimeInEveryOctant) {
  // No end lies more than 12 pixels from this centre, so on 31 x 31 nothing is clipped and the
  // neighbour scan below stays on the surface.
  const int cx = 15, cy = 15;
  for (int dx = -12; dx <= 12; dx += 3) {
    for (int dy = -12; dy <= 12; dy += 4) {
      SCOPED_TRACE(testing::Message() << dx << "," << dy);
      Surface s = paper(31, 31);
      s.Line(cx, cy, cx + dx, cy + dy);
      Surface back = paper(31, 31);
      back.Line(cx + dx, cy + dy, cx, cy);
      // Halfway points are where the two directions could part: with dx 3 and dy 4 the line is 1.5
      // columns along in its middle row, and both drawings must pick the same side.
      EXPECT_EQ(render(back), render(s));
      EXPECT_EQ(GetPixel(s, cx, cy), kBlack);
      EXPECT_EQ(GetPixel(s, cx + dx, cy + dy), kBlack);
      int count = 0;
      for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 31; ++x) {
          if (GetPixel(s, x, y) != kBlack) continue;
          ++count;
          // The start is exempt because for dx = dy = 0 it is the only pixel and has no neighbour.
          if (x == cx && y == cy) continue;
          int neighbours = 0;
          for (int ny = y - 1; ny <= y + 1; ++ny)
            for (int nx = x - 1; nx <= x + 1; ++nx)
              neighbours += (nx != x || ny != y) && GetPixel(s, nx, ny) == kBlack;
          EXPECT_GE(neighbours, 1) << "gap before " << x << "," << y;
        }
      // An exact count rules out doubled pixels at the steps, which the neighbour check would
      // accept. For dx = -9, dy = 4 it must be 10; moving sideways and down in separate steps
      // would ink 14.
      EXPECT_EQ(count, std::max(std::abs(dx), std::abs(dy)) + 1);
    }
  }
}

TEST(ThinLine, FarCoordinatesAreClippedCheaply) {
  Surface s = paper(4, 2);
  // Walking all 2e12 columns would stall the run, so the line has to be cut to the surface before
  // it is stepped through.
  s.Line(-1e12, 0, 1e12, 0);
  // 3e9 is more than a 32-bit int can hold. Row 1 must stay blank, so the value may not wrap round
  // to a visible column.
  s.Line(2e9, 1, 3e9, 1);
  EXPECT_EQ(render(s), picture({"####", "...."}));
  Surface nan = paper(4, 2, 3);  // must not crash; the picture does not matter
  // NaN makes every ordered comparison false, so range checks can treat it in unexpected ways.
  nan.Line(std::numeric_limits<double>::quiet_NaN(), 1, 2, 1);
  nan.LineTo(1, std::numeric_limits<double>::infinity());
}

struct DotCase {
  int width;
  std::string expected;
};

// Odd widths centre the dot on the pixel, even widths on the pixel's top-left
// corner; every dot is exactly `width` pixels across.
TEST(Dot, FootprintsOfEachWidth) {
  // The shapes follow from distance: a pixel is inked when its centre is within width / 2 of the
  // dot's centre. At width 3 a corner pixel is sqrt(2) = 1.41 away, under 1.5, so the dot is a
  // full square. At width 4 the corners are sqrt(4.5) = 2.12 away, over 2, and drop out.
  const DotCase cases[] = {
      {1, picture({".......", ".......", ".......", "...#...", ".......", ".......", "......."})},
      {2, picture({".......", ".......", "..##...", "..##...", ".......", ".......", "......."})},
      {3, picture({".......", ".......", "..###..", "..###..", "..###..", ".......", "......."})},
      {4, picture({".......", "..##...", ".####..", ".####..", "..##...", ".......", "......."})},
      {5, picture({".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."})},
      {6, picture({".####..", "######.", "######.", "######.", "######.", ".####..", "......."})},
      {7, picture({"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    Surface s = paper(7, 7, c.width);
    s.PSet(3, 3);
    EXPECT_EQ(render(s), c.expected);
  }
}

TEST(Dot, UsesTheGivenColourAndIsClipped) {
  Surface s = paper(3, 3, 3);
  // The dot covers -1 to 1 on both axes, and clipping leaves the 2 x 2 pixels at the corner.
  s.PSet(0, 0, test::kRed);
  EXPECT_EQ(render(s), picture({"rr.", "rr.", "..."}));
}

TEST(WideLine, EvenWidthHorizontalStrokeWithRoundEnds) {
  Surface s = paper(9, 6, 4);
  // The axis runs along the top edge of pixel row 2, so the stroke takes two rows above it and two
  // from it down: rows 0 to 3. The outer rows are shorter because the caps curve away there.
  s.Line(2, 2, 5, 2);
  EXPECT_EQ(render(s), picture({".#####...", "#######..", "#######..", ".#####...", ".........",
                                "........."}));
}

TEST(WideLine, OddWidthVerticalStroke) {
  Surface s = paper(5, 9, 3);
  s.Line(2, 2, 2, 6);  // the 3 x 3 end dots reach one row beyond each end
  EXPECT_EQ(render(s), picture({".....", ".###.", ".###.", ".###.", ".###.", ".###.", ".###.",
                                ".###.", "....."}));
}

TEST(WideLine, WidthTenStrokeIsTenPixelsTall) {
  Surface s = paper(60, 30, 10);
  s.Line(10, 12, 50, 12);
  // Only columns between the end points are sampled, since the caps beyond them are not full
  // height.
  for (int x = 10; x <= 50; x += 5) {
    SCOPED_TRACE(x);
    int top = -1, bottom = -1;
    for (int y = 0; y < 30; ++y)
      if (GetPixel(s, x, y) == kBlack) {
        if (top < 0) top = y;
        bottom = y;
      }
    // An even pen reaches one pixel less downwards than upwards: 12 - 5 = 7 at the top, 12 + 5 - 1
    // = 16 at the bottom.
    EXPECT_EQ(top, 7);
    EXPECT_EQ(bottom, 16);
  }
  // Round ends: the cap reaches 5 pixels beyond the end points on the axis,
  // less at the stroke's edges.
  EXPECT_EQ(GetPixel(s, 5, 12), kBlack);
  // The same shift shows along the axis: the left cap ends at 10 - 5 = 5, the right one at 50 + 5
  // - 1 = 54.
  EXPECT_EQ(GetPixel(s, 4, 12), kWhite);
  EXPECT_EQ(GetPixel(s, 54, 12), kBlack);
  EXPECT_EQ(GetPixel(s, 55, 12), kWhite);
  EXPECT_EQ(GetPixel(s, 5, 7), kWhite);
  EXPECT_EQ(GetPixel(s, 10, 7), kBlack);
}

// The wide-line rule stated directly: a pixel is inked exactly when its
// centre lies within w / 2 of the segment between the pen centres.
bool withinCapsule(double px, double py, double ax, double ay, double bx, double by, double r) {
  const double ex = bx - ax, ey = by - ay;
  const double len2 = ex * ex + ey * ey;
  // The pixel centre is projected onto the segment, and clamping t to 0..1 makes the nearer end
  // point count beyond the ends, which gives the round caps. Equal end points would divide by
  // zero, so t is 0 and the shape is a disc.
  double t = len2 > 0 ? ((px - ax) * ex + (py - ay) * ey) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - (ax + t * ex), dy = py - (ay + t * ey);
  // Squares are compared to avoid a root, and the small slack keeps centres lying exactly on the
  // rim inside despite rounding errors.
  return dx * dx + dy * dy <= r * r + 1e-9;
}

TEST(WideLine, MatchesTheDistanceRuleAtEveryAngle) {
  const int size = 40;
  // Starts at 2 because one-pixel lines follow the stepping rule tested above, not the distance
  // rule.
  for (int width = 2; width <= 9; ++width) {
    // The targets include one off the surface, (-3, 12), and the start itself, (12, 12), where the
    // line shrinks to a dot.
    for (const auto& [x2, y2] :
         {std::pair{30, 20}, std::pair{8, 33}, std::pair{34, 5}, std::pair{20, 20},
          std::pair{25, 26}, std::pair{-3, 12}, std::pair{19, 31}, std::pair{12, 12}}) {
      SCOPED_TRACE(testing::Message() << "width " << width << " to " << x2 << "," << y2);
      Surface s = paper(size, size, width);
      s.Line(12, 12, x2, y2);
      // Puts the pen centre in the middle of the pixel for odd widths and on its top-left corner
      // for even ones. The pixels tested are always taken at their middles, x + 0.5.
      const double offset = width % 2 ? 0.5 : 0.0;
      int mismatches = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const bool expected = withinCapsule(x + 0.5, y + 0.5, 12 + offset, 12 + offset,
                                              x2 + offset, y2 + offset, width / 2.0);
          mismatches += expected != (GetPixel(s, x, y) == kBlack);
        }
      EXPECT_EQ(mismatches, 0) << render(s);
    }
  }
}

// Lines reaching tens of thousands of pixels past the surface are cut to
// what can reach it before they are drawn; the cut must not change a pixel.
TEST(WideLine, FarEndsKeepTheDistanceRule) {
  const int size = 20;
  // For the line at y = -1 the widths give different results: width 2 reaches down only to y = 0
  // and inks nothing, widths 3 and 4 ink row 0, and width 5 inks rows 0 and 1.
  for (int width = 2; width <= 5; ++width) {
    for (const auto& [x1, y1, x2, y2] :
         {std::array{-30000, 3, 30000, 16}, std::array{-20000, -20001, 20000, 19999},
          std::array{7, -30000, 12, 30000}, std::array{-30000, 40, 30000, -30},
          // Just outside an edge: only the pen's reach crosses it.
          std::array{-30000, -1, 30000, -1}, std::array{-1, -30000, -1, 30000}}) {
      SCOPED_TRACE(testing::Message() << "width " << width << " from " << x1 << "," << y1);
      Surface s = paper(size, size, width);
      s.Line(x1, y1, x2, y2);
      const double offset = width % 2 ? 0.5 : 0.0;
      int mismatches = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const bool expected = withinCapsule(x + 0.5, y + 0.5, x1 + offset, y1 + offset,
                                              x2 + offset, y2 + offset, width / 2.0);
          mismatches += expected != (GetPixel(s, x, y) == kBlack);
        }
      EXPECT_EQ(mismatches, 0) << render(s);
    }
  }
}

TEST(WideLine, LongThickDiagonalCoversItsWidth) {
  Surface s = paper(1200, 1200, 100);
  s.Line(100, 100, 807, 807);  // 1000 pixels long
  // This point is near the middle of the stroke, so the checks across it measure the width without
  // the end caps.
  EXPECT_EQ(GetPixel(s, 454, 454), kBlack);
  // Pixel centres k steps off the diagonal lie k * sqrt(2) from the axis.
  EXPECT_EQ(GetPixel(s, 454 + 35, 454 - 35), kBlack);  // 49.5
  EXPECT_EQ(GetPixel(s, 454 + 36, 454 - 36), kWhite);  // 50.9
}

struct BoxCase {
  const char* name;
  int width;
  LineKind kind;
  double x1, y1, x2, y2;
  // Also sets the size of the surface, so each picture must show the whole of it.
  std::string expected;
};

TEST(Box, PenIsCentredOnTheEdges) {
  // Unlike line ends, box corners are square: the width 4 box keeps the corner pixels that a width
  // 4 dot leaves out. The inside stays open only where the bands leave room: at width 3, edges at
  // 2 and 4 cover 1 to 3 and 3 to 5, so nothing is left between them.
  const BoxCase cases[] = {
      {"thin", 1, LineKind::Box, 1, 1, 5, 3,
       picture({".......", ".#####.", ".#...#.", ".#####.", "......."})},
      {"thin, corners swapped", 1, LineKind::Box, 5, 3, 1, 1,
       picture({".......", ".#####.", ".#...#.", ".#####.", "......."})},
      {"flat box is a line", 1, LineKind::Box, 1, 2, 5, 2,
       picture({".......", ".......", ".#####.", ".......", "......."})},
      {"width 2 covers x - 1 .. x", 2, LineKind::Box, 2, 2, 5, 5,
       picture({".......", ".#####.", ".#####.", ".##.##.", ".#####.", ".#####.", "......."})},
      {"width 3 covers x - 1 .. x + 1", 3, LineKind::Box, 2, 2, 7, 6,
       picture({"..........", ".########.", ".########.", ".########.", ".###..###.", ".########.",
                ".########.", ".########.", ".........."})},
      {"width 4 covers x - 2 .. x + 1", 4, LineKind::Box, 3, 3, 9, 9,
       picture({"............", ".##########.", ".##########.", ".##########.", ".##########.",
                ".####..####.", ".####..####.", ".##########.", ".##########.", ".##########.",
                ".##########.", "............"})},
      {"narrow box fills its inside", 3, LineKind::Box, 2, 2, 4, 4,
       picture({".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."})},
      {"clipped", 3, LineKind::Box, 0, 0, 5, 4,
       picture({"######", "######", "##..##", "######", "######"})},
      {"outside", 1, LineKind::Box, -1, -1, 6, 5,
       picture({"......", "......", "......", "......", "......"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row of a picture ends in a newline, so the newlines count the rows and the first one's
    // position is the row length.
    const int rows = static_cast<int>(std::count(c.expected.begin(), c.expected.end(), '\n'));
    const int cols = static_cast<int>(c.expected.find('\n'));
    Surface s = paper(cols, rows, c.width);
    s.Line(c.x1, c.y1, c.x2, c.y2, c.kind);
    EXPECT_EQ(render(s), c.expected);
  }
}

TEST(Box, FilledBoxCoversTheCornersInclusive) {
  // The pen's band widens the filled area: corners 2 and 3 cover 1 to 4 with width 3, but 1 to 3
  // with width 2.
  const BoxCase cases[] = {
      {"thin", 1, LineKind::FilledBox, 1, 1, 3, 2, picture({".....", ".###.", ".###.", "....."})},
      {"swapped", 1, LineKind::FilledBox, 3, 2, 1, 1,
       picture({".....", ".###.", ".###.", "....."})},
      {"with its outline band", 3, LineKind::FilledBox, 2, 2, 3, 3,
       picture({"......", ".####.", ".####.", ".####.", ".####.", "......"})},
      {"even pen", 2, LineKind::FilledBox, 2, 2, 3, 3,
       picture({"......", ".###..", ".###..", ".###..", "......", "......"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int rows = static_cast<int>(std::count(c.expected.begin(), c.expected.end(), '\n'));
    const int cols = static_cast<int>(c.expected.find('\n'));
    Surface s = paper(cols, rows, c.width);
    s.Line(c.x1, c.y1, c.x2, c.y2, c.kind);
    EXPECT_EQ(render(s), c.expected);
  }
}

TEST(Box, UsesTheGivenColourOrThePen) {
  Surface s = paper(4, 2);
  s.ForeColor = test::kRed;
  s.Line(0, 0, 1, 1, LineKind::FilledBox);
  // A colour passed in the call wins over ForeColor, which is still red here.
  s.Line(2, 0, 3, 1, kBlack, LineKind::Box);
  EXPECT_EQ(render(s), picture({"rr##", "rr##"}));
}

}  // namespace
}  // namespace pm
