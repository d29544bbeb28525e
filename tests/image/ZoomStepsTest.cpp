/*
 * Compares the zoom arithmetic with tables of expected results: stepping through the levels,
 * fitting an image into a room, and turning a level into a fraction and a caption. The levels of a
 * third and two thirds are written as 100.0 / 3 and 200.0 / 3, since a typed decimal would be a
 * different double.
 */
#include <gtest/gtest.h>

#include "image/ZoomSteps.h"

namespace pm::test {
namespace {

TEST(ZoomSteps, StepThroughEveryLevelAndStopAtTheEnds) {
  const double third = 100.0 / 3, twoThirds = 200.0 / 3;
  const struct {
    double from;
    bool zoomIn;
    double to;
  } cases[] = {
      {100, false, twoThirds}, {twoThirds, false, 50}, {50, false, third},     {third, false, 25},
      {25, false, 10},         {10, false, 5},         {5, false, 2},          {2, false, 1},
      {1, false, 1},           {1, true, 2},           {5, true, 10},          {7, false, 5},
      {10, true, 25},          {third, true, 50},      {twoThirds, true, 100}, {100, true, 200},
      {900, true, 1000},       {1000, true, 1000},     {300, false, 200},      {33.3, true, 50},
      {40, false, third},      {150, true, 200},
  };
  // A value between levels goes to the nearest one in the asked direction: 7 out gives 5, 150 in
  // gives 200. 33.3 counts as the level of a third, so zooming in gives 50 and not a step of 0.03.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(nextZoomLevel(c.from, c.zoomIn), c.to)
        << c.from << (c.zoomIn ? " in" : " out");
}

// The canvas is the zoomed image plus a one-pixel frame on each side.
TEST(ZoomSteps, FitTakesTheLargestLevelThatShowsTheWholeImage) {
  const struct {
    QSize image, room;
    double ceiling, level;
  } cases[] = {
      {{6000, 4000}, {1600, 1100}, 100, 25},
      {{6000, 4000}, {1500, 1100}, 100, 10},  // 1502 wide at 25 %
      {{1600, 1200}, {1500, 1100}, 100, 200.0 / 3},
      {{400, 300}, {300, 200}, 1000, 50},
      {{400, 300}, {402, 302}, 1000, 100},
      {{400, 300}, {401, 302}, 1000, 200.0 / 3},
      {{100, 50}, {1000, 1000}, 1000, 900},
      {{100, 50}, {1000, 1000}, 100, 100},
      {{30000, 30000}, {500, 500}, 100, 1},
      {{6000, 4000}, {500, 500}, 100, 5},
      {{6000, 4000}, {300, 200}, 100, 2},
      // A panorama as wide as a picture may be, whole at 1 % only.
      {{65535, 2000}, {1200, 800}, 100, 1},
      {{65535, 65535}, {300, 300}, 100, 1},  // too large even at 1 %: the smallest level
      {{3, 3}, {5, 5}, 1000, 100},
      // 400 x 301 at 33.3 % is a canvas of 134 x 101: no room to spare here.
      {{400, 301}, {136, 103}, 100, 100.0 / 3},
      {{400, 301}, {135, 102}, 100, 25},
  };
  // The room must hold the zoomed size, rounded up, plus 2 pixels each way. 400 x 301 at a third
  // is 133.3 x 100.3, so 134 x 101, and needs 136 x 103; one pixel less drops it to 25 %. The
  // ceiling caps the result: 100 x 50 in 1000 x 1000 gives 900, but 100 under a ceiling of 100.
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(fitZoomLevel(c.image, c.room, c.ceiling), c.level)
        << c.image.width() << "x" << c.image.height() << " in " << c.room.width() << "x"
        << c.room.height();
}

TEST(ZoomSteps, FractionsAndCaptions) {
  const struct {
    double level;
    int num, den;
    const char* text;
  } cases[] = {{1, 1, 100, "1"},    {2, 1, 50, "2"},           {5, 1, 20, "5"},
               {10, 1, 10, "10"},   {25, 1, 4, "25"},          {100.0 / 3, 1, 3, "33.3"},
               {50, 1, 2, "50"},    {200.0 / 3, 2, 3, "66.7"}, {100, 0, 0, "100"},
               {1000, 0, 0, "1000"}};
  for (const auto& c : cases) {
    int num = 0, den = 0;
    // A num of 0 in the table marks a level without a fraction, here 100 % and above: the call
    // returns false and both numbers are 0 afterwards.
    EXPECT_EQ(zoomFraction(c.level, num, den), c.num != 0) << c.text;
    EXPECT_EQ(num, c.num) << c.text;
    EXPECT_EQ(den, c.den) << c.text;
    EXPECT_EQ(zoomText(c.level), QString::fromLatin1(c.text));
  }
}

}  // namespace
}  // namespace pm::test
