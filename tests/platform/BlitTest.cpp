/*
 * Checks the plain copy, the stretching copy and the inversion of rectangles on small surfaces.
 * Sources are numbered, each pixel's colour holding its own column and row, so a result can be
 * read as a map of where its pixels came from. Hand-written pictures pin down single clip cases,
 * while loops over many offsets, random rectangles and tall images compare each pixel with the
 * rule worked out separately. Pixels outside the destination rectangle, or whose source pixel does
 * not exist, must keep their old colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>

#include "PixelText.h"
#include "platform/Raster.h"
#include "platform/Surface.h"

namespace pm {
namespace {

using test::numbered;
using test::paper;
using test::render;

// Shows which source pixel each pixel came from: "xy" for a pixel of a
// numbered surface with the given tag, ".." for white.
std::string origins(const Surface& s, int tag = 1) {
  std::string text;
  for (int y = 0; y < s.ScaleHeight(); ++y) {
    for (int x = 0; x < s.ScaleWidth(); ++x) {
      const Colour c = GetPixel(s, x, y);
      if (x > 0) text += ' ';
      if (c == kWhite)
        text += "..";
      else if (blueOf(c) == tag && redOf(c) < 10 && greenOf(c) < 10)
        text += std::to_string(redOf(c)) + std::to_string(greenOf(c));
      else
        text += "??";
    }
    text += '\n';
  }
  return text;
}

std::string rows(std::initializer_list<const char*> lines) { return test::picture(lines); }

// The destination rectangle comes first, then the source corner: source pixel (1, 1) lands on (3,
// 2), and the rest of the 2 x 2 block follows.
TEST(BitBlt, CopiesExactly) {
  Surface dst = paper(6, 4);
  const Surface src = numbered(4, 3, 1);
  BitBlt(dst, 3, 2, 2, 2, src, 1, 1);
  EXPECT_EQ(origins(dst), rows({".. .. .. .. .. ..", ".. .. .. .. .. ..", ".. .. .. 11 21 ..",
                                ".. .. .. 12 22 .."}));
}

// Cutting two columns and one row off the destination must move the source start by as much, so
// (0, 0) receives source pixel (2, 1).
TEST(BitBlt, ClippedAtTheDestinationsLeftAndTop) {
  Surface dst = paper(4, 3);
  BitBlt(dst, -2, -1, 4, 3, numbered(5, 4, 1), 0, 0);
  EXPECT_EQ(origins(dst), rows({"21 31 .. ..", "22 32 .. ..", ".. .. .. .."}));
}

// The opposite shift: with the source starting at (-1, -2), its pixel (0, 0) lands on (1, 2) and
// the destination before that stays white.
TEST(BitBlt, ClippedAtTheSourcesLeftAndTop) {
  Surface dst = paper(4, 3);
  BitBlt(dst, 0, 0, 4, 3, numbered(5, 4, 1), -1, -2);
  EXPECT_EQ(origins(dst), rows({".. .. .. ..", ".. .. .. ..", ".. 00 10 20"}));
}

// Only 2 x 1 source pixels exist from (1, 1) on, although 4 x 3 are asked for.
TEST(BitBlt, ClippedAtTheSourcesRightAndBottom) {
  Surface dst = paper(4, 3);
  BitBlt(dst, 0, 0, 4, 3, numbered(3, 2, 1), 1, 1);
  EXPECT_EQ(origins(dst), rows({"11 21 .. ..", ".. .. .. ..", ".. .. .. .."}));
}

TEST(BitBlt, ClippedAtTheDestinationsRightAndBottom) {
  Surface dst = paper(4, 3);
  BitBlt(dst, 2, 1, 5, 5, numbered(5, 4, 1), 0, 0);
  EXPECT_EQ(origins(dst), rows({".. .. .. ..", ".. .. 00 10", ".. .. 01 11"}));
}

// Every clip case against the rule itself: destination pixel (x + i, y + j)
// takes source pixel (sx + i, sy + j) when both exist, else stays.
TEST(BitBlt, MatchesThePerPixelRuleForEveryOffset) {
  // The sizes 0 and -1 must copy nothing, and 9 is wider than either surface, so both sides can be
  // clipped in one call.
  const int sizes[] = {0, 2, 5, 9, -1};
  const int offsets[] = {-8, -3, -1, 0, 2, 5, 7};
  for (int w : sizes)
    for (int x : offsets)
      for (int sx : offsets) {
        // The vertical values are derived from the horizontal ones to vary both without two more
        // loops. Division drops the fraction towards zero: x -3 gives y -1, and sx 5 gives sy -2.
        const int y = x / 2, sy = -sx / 2, h = w == 9 ? 3 : w;
        SCOPED_TRACE(testing::Message() << "w " << w << " x " << x << " sx " << sx);
        // The destination has tag 2 and the source tag 1, so a pixel left alone differs from one
        // copied from the same coordinates.
        Surface dst = numbered(6, 5, 2);
        const Surface src = numbered(5, 4, 1);
        BitBlt(dst, x, y, w, h, src, sx, sy);
        const Surface before = numbered(6, 5, 2);
        for (int j = 0; j < 5; ++j)
          for (int i = 0; i < 6; ++i) {
            const bool inside = i >= x && i < x + w && j >= y && j < y + h;
            // GetPixel gives -1 outside the surface, which the next line uses to tell that there
            // is no source pixel and the old one must stay.
            const Colour from = GetPixel(src, sx + i - x, sy + j - y);
            const Colour want = inside && from != -1 ? from : GetPixel(before, i, j);
            ASSERT_EQ(GetPixel(dst, i, j), want) << i << "," << j;
          }
      }
}

TEST(BitBlt, HugeRectanglesDoNotOverflow) {
  Surface dst = paper(3, 2);
  const Surface src = numbered(3, 2, 1);
  // Here x + w exceeds the int range; a wrapped sum would look like a rectangle ending far to the
  // left.
  BitBlt(dst, INT_MAX - 1, 0, INT_MAX, 2, src, 0, 0);
  // INT_MIN + INT_MAX is -1, so the source rectangle ends just before the surface begins and
  // nothing may be copied. The next call does the same with the destination.
  BitBlt(dst, 0, 0, INT_MAX, INT_MAX, src, INT_MIN, INT_MIN);
  BitBlt(dst, INT_MIN, INT_MIN, INT_MAX, INT_MAX, src, 0, 0);
  EXPECT_EQ(origins(dst), rows({".. .. ..", ".. .. .."}));
  // Both corners are at -1, so the offsets cancel and each source pixel lands on its own
  // coordinates. This shows that huge sizes still copy where the surfaces do meet.
  BitBlt(dst, -1, -1, INT_MAX, INT_MAX, src, -1, -1);
  EXPECT_EQ(origins(dst), rows({"00 10 20", "01 11 21"}));
}

TEST(BitBlt, OverlappingCopiesWithinOneSurface) {
  struct Case {
    int x, y, sx, sy;
  };
  // The shifts go in different directions because the safe copying order depends on them. Moving
  // right by one from left to right, for instance, would overwrite pixel 1 with pixel 0 before
  // pixel 1 had been read.
  const Case cases[] = {{1, 1, 0, 0}, {0, 0, 1, 1}, {1, 0, 0, 0}, {0, 0, 2, 0},
                        {0, 1, 0, 0}, {0, 0, 0, 1}, {2, 0, 0, 1}, {0, 2, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sx << "," << c.sy << " -> " << c.x << "," << c.y);
    Surface s = numbered(6, 5, 1);
    // Expected colours must come from an untouched twin, as the source area of s is partly
    // overwritten by the copy.
    const Surface before = numbered(6, 5, 1);
    BitBlt(s, c.x, c.y, 4, 3, s, c.sx, c.sy);
    for (int j = 0; j < 5; ++j)
      for (int i = 0; i < 6; ++i) {
        const bool inside = i >= c.x && i < c.x + 4 && j >= c.y && j < c.y + 3;
        const Colour want =
            inside ? GetPixel(before, c.sx + i - c.x, c.sy + j - c.y) : GetPixel(before, i, j);
        ASSERT_EQ(GetPixel(s, i, j), want) << i << "," << j;
      }
  }
}

// The rectangles may reach past their surfaces, which is why the surface sizes are given
// separately from them.
struct StretchCase {
  const char* name;
  int dw, dh;  // destination surface
  int x, y, w, h;
  int sWidth, sHeight;  // source surface
  int sx, sy, sw, sh;
  std::string expected;
};

TEST(StretchBlt, NearestNeighbourWithoutBlending) {
  // The rule samples at pixel centres: destination pixel d takes source pixel sx + floor((d - x +
  // 0.5) * sw / w). Halving 4 to 2 gives floor(0.5 * 2) = 1 and floor(1.5 * 2) = 3, hence "10 30";
  // 3 onto 2 gives floor(0.75) = 0 and floor(2.25) = 2. An empty or negative size draws nothing
  // and does not mirror.
  const StretchCase cases[] = {
      {"200 %", 4, 4, 0, 0, 4, 4, 2, 2, 0, 0, 2, 2,
       rows({"00 00 10 10", "00 00 10 10", "01 01 11 11", "01 01 11 11"})},
      {"300 %", 6, 3, 0, 0, 6, 3, 2, 1, 0, 0, 2, 1,
       rows({"00 00 00 10 10 10", "00 00 00 10 10 10", "00 00 00 10 10 10"})},
      {"50 % takes the second of each pair", 2, 1, 0, 0, 2, 1, 4, 1, 0, 0, 4, 1, rows({"10 30"})},
      {"3 onto 2", 2, 1, 0, 0, 2, 1, 3, 1, 0, 0, 3, 1, rows({"00 20"})},
      {"one source pixel", 3, 1, 0, 0, 2, 1, 3, 1, 1, 0, 1, 1, rows({"10 10 .."})},
      {"destination partly outside", 3, 1, -1, 0, 4, 1, 2, 1, 0, 0, 2, 1, rows({"00 10 10"})},
      {"source partly outside", 4, 1, 0, 0, 4, 1, 2, 1, 1, 0, 2, 1, rows({"10 10 .. .."})},
      {"source before the left edge", 4, 1, 0, 0, 4, 1, 2, 1, -1, 0, 2, 1, rows({".. .. 00 00"})},
      {"zero width", 2, 1, 0, 0, 0, 1, 2, 1, 0, 0, 2, 1, rows({".. .."})},
      {"negative source height", 2, 1, 0, 0, 2, 1, 2, 1, 0, 1, 2, -1, rows({".. .."})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface dst = paper(c.dw, c.dh);
    StretchBlt(dst, c.x, c.y, c.w, c.h, numbered(c.sWidth, c.sHeight, 1), c.sx, c.sy, c.sw, c.sh);
    EXPECT_EQ(origins(dst), c.expected);
  }
}

TEST(StretchBlt, HugeRectanglesDoNotOverflow) {
  Surface dst = paper(3, 2);
  const Surface src = numbered(3, 2, 1);
  StretchBlt(dst, INT_MIN, 0, INT_MAX, 2, src, 0, 0, INT_MAX, 2);
  // This rectangle does reach destination pixel 0, but at a scale of one to one that pixel is 2^31
  // - 2 steps in and maps to source column -2, so it stays white.
  StretchBlt(dst, INT_MIN + 2, 0, INT_MAX, 2, src, INT_MIN, 0, INT_MAX, 2);
  EXPECT_EQ(origins(dst), rows({".. .. ..", ".. .. .."}));
  // Only pixels 0 and 1 are in the rectangle, 2^31 - 3 and 2^31 - 2 steps in:
  // source floor((d - d0 + 0.5) * 3 / (2^31 - 1)) = 2 for both.
  StretchBlt(dst, INT_MIN + 3, 0, INT_MAX, 1, src, 0, 0, 3, 1);
  EXPECT_EQ(origins(dst), rows({"20 20 ..", ".. .. .."}));
}

TEST(StretchBlt, OntoItselfReadsTheOriginalPixels) {
  Surface s = numbered(4, 1, 1);
  // Doubling in place would overwrite pixel 1 with pixel 0 before pixels 2 and 3 read it, and the
  // whole row would become "00".
  StretchBlt(s, 0, 0, 4, 1, s, 0, 0, 2, 1);
  EXPECT_EQ(origins(s), rows({"00 00 10 10"}));
}

TEST(StretchBlt, ZoomOfALargerImageKeepsEveryRowAndColumnConsistent) {
  // 1000 % of a 7 x 5 image: each source pixel becomes a 10 x 10 block.
  const Surface src = numbered(7, 5, 1);
  Surface dst = paper(70, 50);
  StretchBlt(dst, 0, 0, 70, 50, src, 0, 0, 7, 5);
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 70; ++x) ASSERT_EQ(GetPixel(dst, x, y), RGB(x / 10, y / 10, 1));
}

// Random stretches, halving ones most of all (the fast every-other-pixel
// rows), against the rule worked out pixel by pixel: odd sizes, rectangles
// reaching past every edge of either surface, sources near the right edge
// where a block of sixteen reads would overrun the row.
TEST(StretchBlt, MatchesTheRuleOnRandomRectangles) {
  // The fixed seed repeats the same cases on each run of a build, so the case number in a failure
  // message is enough to find it again.
  std::mt19937 random(25);
  const auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  for (int n = 0; n < 400; ++n) {
    Surface src = paper(pick(1, 70), pick(1, 6));
    for (int y = 0; y < src.ScaleHeight(); ++y)
      for (int x = 0; x < src.ScaleWidth(); ++x)
        SetPixelV(src, x, y, static_cast<Colour>(random() & 0xffffff));
    Surface dst = paper(pick(1, 50), pick(1, 6));
    const int sx = pick(-5, src.ScaleWidth()), sy = pick(-2, src.ScaleHeight());
    const int sw = pick(1, 80), sh = pick(1, 8);
    // Three cases in four halve the width. An odd sw such as 7 gives w 3, which is close to
    // halving but not exactly it, so the fast path must not be taken for it by mistake; sw 1 is
    // kept at w 1.
    const int w = n % 4 == 3 ? pick(1, 60) : std::max(1, sw / 2), h = pick(1, 8);
    const int x = pick(-10, dst.ScaleWidth()), y = pick(-3, dst.ScaleHeight());
    const Surface before = dst;
    StretchBlt(dst, x, y, w, h, src, sx, sy, sw, sh);
    for (int dy = 0; dy < dst.ScaleHeight(); ++dy)
      for (int dx = 0; dx < dst.ScaleWidth(); ++dx) {
        Colour expected = GetPixel(before, dx, dy);
        if (dx >= x && dx < x + w && dy >= y && dy < y + h) {
          // The centre rule in whole numbers, with both sides doubled to remove the half: step 2
          // of sw 7 onto w 3 gives 5 * 7 / 6 = 5. The dividend is never negative here, so the
          // division rounds down, and a negative sx is added only afterwards.
          const long long fromX = sx + ((2LL * (dx - x) + 1) * sw) / (2LL * w);
          const long long fromY = sy + ((2LL * (dy - y) + 1) * sh) / (2LL * h);
          if (fromX >= 0 && fromX < src.ScaleWidth() && fromY >= 0 && fromY < src.ScaleHeight())
            expected = GetPixel(src, static_cast<int>(fromX), static_cast<int>(fromY));
        }
        ASSERT_EQ(GetPixel(dst, dx, dy), expected) << "case " << n << " at " << dx << ", " << dy;
      }
  }
}

// Stretches tall enough that their rows go to several cores: halving (every
// other pixel), doubling (rows repeated from the row just written) and an odd
// ratio, each against the rule, so that a band's first row is worked out as
// any other.
TEST(StretchBlt, TallStretchesSplitIntoBandsMatchTheRule) {
  struct Tall {
    int sw, sh, w, h;
  };
  // In order: exact halving, exact doubling, and a ratio that is neither in width or height.
  const Tall cases[] = {{128, 32800, 64, 16400}, {32, 8200, 64, 16400}, {50, 9001, 64, 16399}};
  for (const Tall& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sw << " x " << c.sh << " to " << c.w << " x " << c.h);
    Surface src = paper(c.sw, c.sh);
    QImage& pixels = src.image();
    // The row number is split over two channels because it exceeds 255: row 300 becomes green 44
    // and blue 1. A row taken from the wrong band therefore shows up as a different colour.
    for (int y = 0; y < c.sh; ++y)
      for (int x = 0; x < c.sw; ++x)
        reinterpret_cast<QRgb*>(pixels.scanLine(y))[x] = qRgb(x, y & 0xff, (y >> 8) & 0xff);
    Surface dst = paper(c.w, c.h);
    StretchBlt(dst, 0, 0, c.w, c.h, src, 0, 0, c.sw, c.sh);
    for (int dy = 0; dy < c.h; ++dy)
      for (int dx = 0; dx < c.w; ++dx) {
        const long long fromX = ((2LL * dx + 1) * c.sw) / (2LL * c.w);
        const long long fromY = ((2LL * dy + 1) * c.sh) / (2LL * c.h);
        ASSERT_EQ(GetPixel(dst, dx, dy),
                  GetPixel(src, static_cast<int>(fromX), static_cast<int>(fromY)))
            << dx << ", " << dy;
      }
  }
}

TEST(InvertRect, ComplementsTheRectangle) {
  Surface s = paper(4, 3);
  SetPixelV(s, 1, 1, RGB(10, 20, 30));
  InvertRect(s, QRect(1, 1, 2, 2));
  // Each channel becomes 255 less its value, so 10, 20, 30 turns into 245, 235, 225. That is
  // neither black nor white and is drawn as "?" below, and a second inversion brings the old
  // colour back.
  EXPECT_EQ(GetPixel(s, 1, 1), RGB(245, 235, 225));
  EXPECT_EQ(render(s), test::picture({"....", ".?#.", ".##."}));
  InvertRect(s, QRect(1, 1, 2, 2));
  EXPECT_EQ(GetPixel(s, 1, 1), RGB(10, 20, 30));
  EXPECT_EQ(GetPixel(s, 2, 2), kWhite);
}

TEST(InvertRect, NormalisesAndClips) {
  Surface s = paper(4, 3);
  InvertRect(s, QRect(-5, -5, 100, 100));
  EXPECT_EQ(render(s), test::picture({"####", "####", "####"}));
  Surface t = paper(4, 3);
  // Width and height -2 from (3, 2): QRect::normalized() makes it the two
  // columns and rows before that corner.
  InvertRect(t, QRect(3, 2, -2, -2));
  EXPECT_EQ(render(t), test::picture({".##.", ".##.", "...."}));
  Surface u = paper(4, 3);
  // A width of zero must invert nothing, nor may a rectangle wholly to the right of the surface.
  InvertRect(u, QRect(2, 1, 0, 5));
  InvertRect(u, QRect(9, 0, 2, 2));
  EXPECT_EQ(render(u), render(paper(4, 3)));
}

}  // namespace
}  // namespace pm
