#include <gtest/gtest.h>

#include "color/ColorRamps.h"
#include "platform/Raster.h"

namespace pm::test {
namespace {

TEST(DrawColorRamp, ColumnXCarriesOneStepMoreThanX) {
  struct Case {
    Colour from, to;
    std::array<Colour, 4> columns;
  };
  const Case cases[] = {
      // 255 / 4 = 63.75 per column; 127.5 rounds half to even.
      {kBlack, kWhite, {RGB(64, 64, 64), RGB(128, 128, 128), RGB(191, 191, 191), kWhite}},
      {kWhite, kBlack, {RGB(191, 191, 191), RGB(128, 128, 128), RGB(64, 64, 64), kBlack}},
      // Channels that agree stay put; the others move on their own.
      {RGB(0, 50, 200),
       RGB(255, 50, 0),
       {RGB(64, 50, 150), RGB(128, 50, 100), RGB(191, 50, 50), RGB(255, 50, 0)}},
  };
  for (const Case& c : cases) {
    Surface s(FrameKind::None, 4, 3);
    DrawColorRamp(s, c.from, c.to);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x)
        EXPECT_EQ(GetPixel(s, x, y), c.columns[x]) << "x " << x << " y " << y << " from " << c.from;
  }
}

TEST(DrawColorRamp, PaintsRowsZeroToTwentyOnly) {
  Surface s(FrameKind::None, 2, 30, RGB(9, 9, 9));
  DrawColorRamp(s, kBlack, kWhite);
  EXPECT_EQ(GetPixel(s, 1, 20), kWhite);
  EXPECT_EQ(GetPixel(s, 1, 21), RGB(9, 9, 9));
}

TEST(DrawColorRamp, EmptySurfaceIsLeftAlone) {
  Surface s(FrameKind::None, 0, 0);
  DrawColorRamp(s, kBlack, kWhite);
  EXPECT_TRUE(s.image().isNull());
}

// With the picker's 255-pixel bar a band is 42.5 rows; the boxes of a later
// band cover the last rows of the one before.
TEST(DrawHueBar, SixBandsFromRedBackToRed) {
  Surface bar(FrameKind::None, 13, 255);
  DrawHueBar(bar);
  struct Row {
    int y;
    Colour colour;
  };
  const Row rows[] = {
      {0, RGB(255, 0, 0)},   {21, RGB(255, 0, 126)},  {42, RGB(255, 0, 255)},
      {84, RGB(3, 0, 255)},  {85, RGB(0, 0, 255)},    {128, RGB(0, 255, 249)},
      {170, RGB(0, 255, 0)}, {212, RGB(255, 255, 0)}, {254, RGB(255, 3, 0)},
  };
  for (const Row& r : rows)
    for (int x : {0, 12}) EXPECT_EQ(GetPixel(bar, x, r.y), r.colour) << "row " << r.y;
}

TEST(DrawColorField, WhiteTopLeftHueTopRightBlackBottom) {
  Surface field(FrameKind::None, 255, 255);
  for (Colour hue : {RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0)}) {
    DrawColorField(field, hue);
    EXPECT_EQ(GetPixel(field, 0, 0), kWhite);
    EXPECT_EQ(GetPixel(field, 254, 0), hue);
    for (int x : {0, 100, 254}) EXPECT_EQ(GetPixel(field, x, 254), kBlack) << x;
  }
  // Column 100 of red starts at (255, 154.6, 154.6) and row 50 has lost
  // 50 / 254 of it: (204.8, 124.2, 124.2).
  DrawColorField(field, RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(field, 100, 50), RGB(205, 124, 124));
  // The left column is grey all the way down.
  for (int y = 0; y < 255; y += 17) {
    const Colour c = GetPixel(field, 0, y);
    EXPECT_TRUE(redOf(c) == greenOf(c) && greenOf(c) == blueOf(c)) << y;
  }
}

TEST(DrawColorField, SingleColumnOrRowHasNoDivisionByZero) {
  Surface column(FrameKind::None, 1, 1);
  DrawColorField(column, RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(column, 0, 0), kWhite);
}

}  // namespace
}  // namespace pm::test
