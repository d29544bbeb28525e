#include "platform/ZoomBlocks.h"

#include <cmath>
#include <cstdint>

namespace pm {

namespace {

// Levels compare with a little room: a third written as 33.3 is still a third.
constexpr double kSame = 0.05;

// Division rounding down, for pixels before the image too.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return q * b > a ? q - 1 : q;
}

// The canvas positions and image sizes met here are all far inside int.
int toInt(std::int64_t v) { return static_cast<int>(v); }

}  // namespace

bool zoomFraction(double percent, int& num, int& den) {
  for (const ReducedLevel& level : kReducedLevels) {
    if (std::abs(level.percent - percent) < kSame) {
      num = level.num;
      den = level.den;
      return true;
    }
  }
  return false;
}

int reducedLength(int length, int num, int den) {
  return toInt(-floorDiv(-std::int64_t{length} * num, den));
}

int firstPixelOfBlock(int c, int num, int den) {
  return toInt(floorDiv(std::int64_t{c} * den, num));
}

int firstBlockMeeting(int i, int num, int den) {
  return toInt(floorDiv(std::int64_t{i} * num, den));
}

int lastBlockMeeting(int i, int num, int den) {
  // The last block that starts before pixel i ends: c * den / num < i + 1.
  return toInt(-floorDiv(-(std::int64_t{i} + 1) * num, den)) - 1;
}

double canvasLength(int imageLength, double percent) {
  int num = 0, den = 0;
  if (zoomFraction(percent, num, den)) return reducedLength(imageLength, num, den);
  return percent / 100 * imageLength;
}

int canvasPixelOf(int i, double percent) {
  int num = 0, den = 0;
  if (zoomFraction(percent, num, den)) return lastBlockMeeting(i, num, den);
  return static_cast<int>(percent / 100) * i;
}

double imagePositionOf(int c, double percent) {
  int num = 0, den = 0;
  if (zoomFraction(percent, num, den)) return firstPixelOfBlock(c, num, den);
  return 100 / percent * c;
}

}  // namespace pm
