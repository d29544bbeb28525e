#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "PixelText.h"
#include "platform/Raster.h"
#include "platform/Surface.h"

namespace pm {
namespace {

using test::kRed;
using test::picture;
using test::render;

// A surface drawn from text: '.' white, '#' black, 'r' red.
Surface fromText(std::initializer_list<const char*> rows) {
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(std::strlen(*rows.begin()));
  Surface s(FrameKind::None, w, h, kWhite);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; x < w; ++x)
      SetPixelV(s, x, y, row[x] == '#' ? kBlack : row[x] == 'r' ? kRed : kWhite);
    ++y;
  }
  s.fillStyle = FillStyle::Solid;
  s.FillColor = kRed;
  return s;
}

TEST(FloodFill, StopsAtOtherColours) {
  Surface s = fromText({".......", ".#####.", ".#...#.", ".#.#.#.", ".#####.", "......."});
  EXPECT_TRUE(ExtFloodFill(s, 2, 2, kWhite));
  EXPECT_EQ(render(s), picture({".......", ".#####.", ".#rrr#.", ".#r#r#.", ".#####.", "......."}));
}

TEST(FloodFill, ReachesTheImageEdges) {
  Surface s = fromText({"..#..", "..#..", "###..", "....."});
  EXPECT_TRUE(ExtFloodFill(s, 4, 0, kWhite));
  EXPECT_EQ(render(s), picture({"..#rr", "..#rr", "###rr", "rrrrr"}));
  EXPECT_TRUE(ExtFloodFill(s, 0, 0, kWhite));
  EXPECT_EQ(render(s), picture({"rr#rr", "rr#rr", "###rr", "rrrrr"}));
}

TEST(FloodFill, DoesNotLeakDiagonally) {
  Surface s = fromText({".#..", "#.#.", ".#..", "...."});
  EXPECT_TRUE(ExtFloodFill(s, 1, 1, kWhite));
  EXPECT_EQ(render(s), picture({".#..", "#r#.", ".#..", "...."}));
}

TEST(FloodFill, FillsAnyColourNotOnlyWhite) {
  Surface s = fromText({"###.", "#.#.", "###."});
  s.FillColor = RGB(0, 255, 0);
  EXPECT_TRUE(ExtFloodFill(s, 0, 0, kBlack));
  EXPECT_EQ(render(s, 0, 0, 4, 3, {{kWhite, '.'}, {RGB(0, 255, 0), 'g'}}),
            picture({"ggg.", "g.g.", "ggg."}));
}

TEST(FloodFill, NothingHappensWithoutAMatchingSeedOrABrush) {
  const auto original = {"..#", ".#.", "#.."};
  struct Case {
    const char* name;
    int x, y;
    Colour colour;
    FillStyle style;
  };
  const Case cases[] = {
      {"seed has another colour", 0, 0, kBlack, FillStyle::Solid},
      {"seed left of the surface", -1, 0, kWhite, FillStyle::Solid},
      {"seed below the surface", 0, 3, kWhite, FillStyle::Solid},
      {"no such colour", 0, 0, -1, FillStyle::Solid},
      {"transparent brush", 0, 0, kWhite, FillStyle::Transparent},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Surface s = fromText(original);
    s.fillStyle = c.style;
    EXPECT_FALSE(ExtFloodFill(s, c.x, c.y, c.colour));
    EXPECT_EQ(render(s), picture(original));
  }
}

TEST(FloodFill, BrushOfTheRegionsOwnColourIsAlreadyDone) {
  Surface s = fromText({"..#", ".#.", "#.."});
  s.FillColor = kWhite;
  EXPECT_TRUE(ExtFloodFill(s, 0, 0, kWhite));
  EXPECT_EQ(render(s), picture({"..#", ".#.", "#.."}));
}

// The rule stated the slow way: breadth-first over 4-neighbours.
void referenceFill(std::vector<Colour>& px, int w, int h, int x, int y, Colour paint) {
  const Colour target = px[y * w + x];
  std::deque<std::pair<int, int>> queue{{x, y}};
  px[y * w + x] = paint;
  while (!queue.empty()) {
    const auto [cx, cy] = queue.front();
    queue.pop_front();
    for (const auto& [nx, ny] : {std::pair{cx - 1, cy}, std::pair{cx + 1, cy},
                                 std::pair{cx, cy - 1}, std::pair{cx, cy + 1}}) {
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || px[ny * w + nx] != target) continue;
      px[ny * w + nx] = paint;
      queue.push_back({nx, ny});
    }
  }
}

TEST(FloodFill, MatchesBreadthFirstFillOnNoisyPictures) {
  const int w = 41, h = 29;
  std::uint32_t seed = 12345;
  auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const unsigned density = 20 + round % 5 * 8;  // percent of black pixels
    Surface s(FrameKind::None, w, h, kWhite);
    std::vector<Colour> expected(w * h, kWhite);
    for (int i = 0; i < w * h; ++i)
      if (next() % 100 < density) {
        expected[i] = kBlack;
        SetPixelV(s, i % w, i / w, kBlack);
      }
    const int x = static_cast<int>(next() % w), y = static_cast<int>(next() % h);
    const Colour target = expected[y * w + x];
    s.fillStyle = FillStyle::Solid;
    s.FillColor = kRed;
    ASSERT_TRUE(ExtFloodFill(s, x, y, target));
    referenceFill(expected, w, h, x, y, kRed);
    int mismatches = 0;
    for (int i = 0; i < w * h; ++i) mismatches += GetPixel(s, i % w, i / w) != expected[i];
    EXPECT_EQ(mismatches, 0) << render(s);
  }
}

// The tolerance rule stated the slow way: breadth-first over 4-neighbours
// whose original colour lies within `tolerance` of the seed's in every
// channel; `visited` keeps a pixel from joining twice.
std::vector<Colour> referenceFillAlike(const std::vector<Colour>& px, int w, int h, int x, int y,
                                       int tolerance, Colour paint) {
  const auto channel = [](Colour c, int shift) { return (c >> shift) & 0xFF; };
  const Colour seed = px[y * w + x];
  const auto alike = [&](Colour c) {
    for (const int shift : {0, 8, 16})
      if (std::abs(channel(c, shift) - channel(seed, shift)) > tolerance) return false;
    return true;
  };
  std::vector<Colour> out = px;
  std::vector<bool> visited(px.size());
  std::deque<std::pair<int, int>> queue{{x, y}};
  visited[y * w + x] = true;
  while (!queue.empty()) {
    const auto [cx, cy] = queue.front();
    queue.pop_front();
    out[cy * w + cx] = paint;
    for (const auto& [nx, ny] : {std::pair{cx - 1, cy}, std::pair{cx + 1, cy},
                                 std::pair{cx, cy - 1}, std::pair{cx, cy + 1}}) {
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || visited[ny * w + nx]) continue;
      if (!alike(px[ny * w + nx])) continue;
      visited[ny * w + nx] = true;
      queue.push_back({nx, ny});
    }
  }
  return out;
}

// Shades around a mid grey, each channel apart, so that every tolerance
// cuts the picture differently; 70 pixels wide, across a 64-pixel word and
// the 16-pixel blocks the rows are compared in. The paint lies within the
// tolerance of the seed too: what was painted must not join again.
TEST(FloodFill, WithinAToleranceMatchesBreadthFirstFill) {
  const int w = 70, h = 9;
  std::uint32_t seed = 4242;
  auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
  for (const int tolerance : {0, 1, 32, 255}) {
    for (int round = 0; round < 8; ++round) {
      SCOPED_TRACE(testing::Message() << "tolerance " << tolerance << ", round " << round);
      const int spread = round % 2 ? 3 : 80;  // near shades, or far ones
      Surface s(FrameKind::None, w, h, kWhite);
      std::vector<Colour> original(w * h);
      for (int i = 0; i < w * h; ++i) {
        const auto shade = [&] {
          return 128 - spread / 2 + static_cast<int>(next() % (spread + 1));
        };
        original[i] = RGB(shade(), shade(), shade());
        SetPixelV(s, i % w, i / w, original[i]);
      }
      const int x = static_cast<int>(next() % w), y = static_cast<int>(next() % h);
      const Colour paint = RGB(129, 127, 128);
      s.fillStyle = FillStyle::Solid;
      s.FillColor = paint;
      QRect painted;
      ASSERT_TRUE(FloodFillAlike(s, x, y, original[y * w + x], tolerance, &painted));
      const std::vector<Colour> expected =
          referenceFillAlike(original, w, h, x, y, tolerance, paint);
      int mismatches = 0, paintedOutside = 0;
      for (int i = 0; i < w * h; ++i) {
        mismatches += GetPixel(s, i % w, i / w) != expected[i];
        paintedOutside += expected[i] != original[i] && !painted.contains(i % w, i / w);
      }
      EXPECT_EQ(mismatches, 0);
      EXPECT_EQ(paintedOutside, 0);
    }
  }
}

// An area already in the paint colour is done only for the exact fill: with
// a tolerance its near shades still take the paint.
TEST(FloodFill, WithinAToleranceAnAreaOfThePaintColourStillTakesItsShades) {
  Surface s(FrameKind::None, 3, 1, kWhite);
  SetPixelV(s, 1, 0, RGB(250, 250, 250));
  SetPixelV(s, 2, 0, RGB(200, 200, 200));
  s.fillStyle = FillStyle::Solid;
  s.FillColor = kWhite;
  EXPECT_TRUE(FloodFillAlike(s, 0, 0, kWhite, 5));
  EXPECT_EQ(GetPixel(s, 1, 0), kWhite);
  EXPECT_EQ(GetPixel(s, 2, 0), RGB(200, 200, 200));
}

// Rows are filled 64 pixels at a time: regions that cross those boundaries,
// at row widths just below, at and above them.
TEST(FloodFill, MatchesBreadthFirstFillAcrossSixtyFourPixelBoundaries) {
  struct Case {
    int w, h;
    unsigned density;  // percent of black pixels
  };
  const Case cases[] = {{63, 9, 30},  {64, 9, 30},   {65, 9, 30}, {128, 7, 35},
                        {129, 7, 10}, {200, 11, 40}, {191, 5, 0}, {300, 4, 45}};
  std::uint32_t seed = 777;
  auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 16; };
  for (const Case& c : cases) {
    for (int round = 0; round < 6; ++round) {
      SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", round " << round);
      Surface s(FrameKind::None, c.w, c.h, kWhite);
      std::vector<Colour> expected(c.w * c.h, kWhite);
      for (int i = 0; i < c.w * c.h; ++i)
        if (next() % 100 < c.density) {
          expected[i] = kBlack;
          SetPixelV(s, i % c.w, i / c.w, kBlack);
        }
      const int x = static_cast<int>(next() % c.w), y = static_cast<int>(next() % c.h);
      const Colour target = expected[y * c.w + x];
      s.fillStyle = FillStyle::Solid;
      s.FillColor = kRed;
      QRect painted;
      ASSERT_TRUE(ExtFloodFill(s, x, y, target, &painted));
      const std::vector<Colour> before = expected;
      referenceFill(expected, c.w, c.h, x, y, kRed);
      int mismatches = 0, paintedOutside = 0;
      for (int i = 0; i < c.w * c.h; ++i) {
        mismatches += GetPixel(s, i % c.w, i / c.w) != expected[i];
        paintedOutside += expected[i] != before[i] && !painted.contains(i % c.w, i / c.w);
      }
      EXPECT_EQ(mismatches, 0) << render(s);
      // The caller repaints only this area: a pixel painted outside it would
      // stay stale on screen.
      EXPECT_EQ(paintedOutside, 0);
      EXPECT_TRUE(QRect(0, 0, c.w, c.h).contains(painted));
    }
  }
}

TEST(FloodFill, ReportsNoPaintedAreaWhenNothingIsFilled) {
  struct Case {
    int x, y;
    Colour colour;
  };
  const Case cases[] = {{-1, 0, kWhite}, {0, 0, kBlack}, {1, 0, kRed}};  // off, other, paint
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Surface s = fromText({".r.", "..."});
    QRect painted(0, 0, 9, 9);
    ExtFloodFill(s, c.x, c.y, c.colour, &painted);
    EXPECT_TRUE(painted.isEmpty());
  }
}

// One-pixel runs joined only through one row, reached from the far end of
// a tooth: every tooth fills, no wall does.
TEST(FloodFill, FillsACombOfOnePixelTeeth) {
  Surface s = fromText({"...........", ".#.#.#.#.#.", ".#.#.#.#.#.", ".#.#.#.#.#."});
  EXPECT_TRUE(ExtFloodFill(s, 6, 3, kWhite));
  EXPECT_EQ(render(s), picture({"rrrrrrrrrrr", "r#r#r#r#r#r", "r#r#r#r#r#r", "r#r#r#r#r#r"}));
}

// A serpentine corridor one pixel wide and millions of pixels long: a fill
// that recursed per pixel, or per span, would exhaust the stack.
TEST(FloodFill, LongSerpentineDoesNotOverflowTheStack) {
  const int w = 2001, h = 2001;
  Surface s(FrameKind::None, w, h, kWhite);
  for (int y = 1; y < h; y += 2) {
    s.Line(0, y, w - 1, y, kBlack);
    SetPixelV(s, (y / 2) % 2 ? 0 : w - 1, y, kWhite);  // the turn alternates sides
  }
  s.fillStyle = FillStyle::Solid;
  s.FillColor = kRed;
  ASSERT_TRUE(ExtFloodFill(s, 0, 0, kWhite));
  EXPECT_EQ(GetPixel(s, 0, h - 1), kRed);
  EXPECT_EQ(GetPixel(s, w - 1, h - 1), kRed);
  EXPECT_EQ(GetPixel(s, 5, 1), kBlack);
}

// Millions of pixels in one region must not exhaust the stack.
TEST(FloodFill, WholeLargeImageIsFilled) {
  Surface s(FrameKind::None, 3000, 2000, kWhite);
  s.fillStyle = FillStyle::Solid;
  s.FillColor = kRed;
  ASSERT_TRUE(ExtFloodFill(s, 1500, 1000, kWhite));
  EXPECT_EQ(GetPixel(s, 0, 0), kRed);
  EXPECT_EQ(GetPixel(s, 2999, 1999), kRed);
}

}  // namespace
}  // namespace pm
