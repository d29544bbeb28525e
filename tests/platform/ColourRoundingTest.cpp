/*
 * Checks two small sets of conversions that work without any window: rounding a double with halves
 * going to the even neighbour, and splitting, building and translating colours. Fixed tables give
 * the expected results, and random values compare the int rounding with the double rounding it
 * must agree with.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/Colour.h"
#include "platform/Rounding.h"

namespace pm {
namespace {

struct RoundCase {
  double value;
  double rounded;
};

TEST(Rounding, HalvesGoToEven) {
  // Multiples of a half are exact in binary, so these really are ties. 1e9 + 0.5 is one as well
  // and goes down, because 1e9 is even.
  const RoundCase cases[] = {{0.5, 0},     {1.5, 2},    {2.5, 2},   {3.5, 4},
                             {-0.5, -0.0}, {-1.5, -2},  {-2.5, -2}, {0.49, 0},
                             {0.51, 1},    {-0.51, -1}, {7.0, 7},   {1e9 + 0.5, 1e9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // Negative and positive zero compare equal here, so the sign of a rounded -0.5 needs its own
    // check below.
    EXPECT_EQ(roundHalfEven(c.value), c.rounded);
    EXPECT_EQ(roundToInt(c.value), static_cast<int>(c.rounded));
  }
  // -0.5 rounds to a negative zero, which is still the integer 0.
  EXPECT_TRUE(std::signbit(roundHalfEven(-0.5)));
  EXPECT_EQ(roundToInt(-0.5), 0);
}

// The int rounding takes the processor's conversion where there is one; it
// must agree with the rounding rule everywhere an int holds the result.
TEST(Rounding, TheIntRoundingAgreesWithTheRuleOnRandomValues) {
  std::mt19937 random(3);
  // The wide range stays inside what an int holds, about 2.147e9 either way, since a cast beyond
  // it is undefined.
  std::uniform_real_distribution<double> wide(-2.1e9, 2.1e9), narrow(-70000, 70000);
  std::uniform_int_distribution<int> halves(-200000, 200000);
  for (int i = 0; i < 100000; ++i) {
    // Random reals hardly ever hit a tie, so the third value makes them on purpose: an odd number
    // over 2, such as 5 / 2.0 = 2.5.
    for (const double v : {wide(random), narrow(random), halves(random) / 2.0}) {
      ASSERT_EQ(roundToInt(v), static_cast<int>(roundHalfEven(v))) << v;
    }
  }
}

struct ChannelCase {
  int red, green, blue;
  Colour colour;
  QRgb rgb;
};

TEST(Colour, SplitsIntoChannelsAndConvertsToQt) {
  // The two formats order the channels differently: Colour keeps red in the lowest byte, QRgb
  // keeps blue there and has alpha on top. So 1, 2, 3 is 0x030201 in one and 0xff010203 in the
  // other, and equal channels alone would not reveal a swap.
  const ChannelCase cases[] = {
      {0, 0, 0, 0, 0xff000000u},
      {255, 255, 255, 16777215, 0xffffffffu},
      {255, 0, 0, 255, 0xffff0000u},
      {0, 255, 0, 65280, 0xff00ff00u},
      {0, 0, 255, 16711680, 0xff0000ffu},
      {1, 2, 3, 1 + 2 * 256 + 3 * 65536, 0xff010203u},
      {200, 100, 50, 200 + 100 * 256 + 50 * 65536, 0xffc86432u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.colour);
    EXPECT_EQ(RGB(c.red, c.green, c.blue), c.colour);
    EXPECT_EQ(redOf(c.colour), c.red);
    EXPECT_EQ(greenOf(c.colour), c.green);
    EXPECT_EQ(blueOf(c.colour), c.blue);
    EXPECT_EQ(toQRgb(c.colour), c.rgb);
    EXPECT_EQ(toQRgb(c.colour), qRgb(c.red, c.green, c.blue));
    EXPECT_EQ(fromQRgb(c.rgb), c.colour);
    EXPECT_EQ(fromQRgb(toQRgb(c.colour)), c.colour);
  }
}

TEST(Colour, FromQtIgnoresAlpha) { EXPECT_EQ(fromQRgb(0x00102030u), RGB(0x10, 0x20, 0x30)); }

}  // namespace
}  // namespace pm
