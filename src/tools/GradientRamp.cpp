/*
 * Finds the direction of a line, and blends two colours by splitting them into channels,
 * interpolating each alone and packing the rounded results.
 */
#include "tools/GradientRamp.h"

#include <algorithm>
#include <cmath>

#include "platform/Rounding.h"

namespace pm {

namespace {

struct Channels {
  double red, green, blue;
};

// Red is the lowest byte: 197121 = 3 * 65536 + 2 * 256 + 1 gives red 1, green 2, blue 3.
Channels split(Colour c) {
  const int blue = c / 65536;
  const int green = (c - 65536 * blue) / 256;
  const int red = c - 65536 * blue - 256 * green;
  return {static_cast<double>(red), static_cast<double>(green), static_cast<double>(blue)};
}

double blendChannel(double from, double to, int total, int pos) {
  // The step is subtracted, so a rising channel has a negative one; 200 to 100 over 4 steps by 25,
  // and pos 1 gives 175.
  const double step = from != to ? (from - to) / total : 0;
  return std::clamp(from - pos * step, 0.0, 255.0);
}

}  // namespace

double LineAngle(double x1, double y1, double x2, double y2) {
  double a = x2 == x1 ? 90 : std::abs(std::atan((y2 - y1) / (x2 - x1)) * 180 / kPi);
  // Screen y grows downwards; the first rule that fits decides.
  if (x1 > x2 && y1 > y2)
    a = 180 - a;
  else if (x1 > x2 && y1 < y2)
    a = a + 180;
  else if (x1 < x2 && y1 < y2)
    a = 360 - a;
  else if (x1 > x2 && y1 == y2)
    a = 180;
  else if (x1 < x2 && y1 == y2)
    a = 0;
  else if (x1 == x2 && y1 > y2)
    a = 90;
  else if (x1 == x2 && y1 < y2)
    a = 270;
  // Up and to the right fits no rule and keeps the acute angle from atan.
  return a;
}

Colour GradientColor(Colour foreground, Colour background, int total, int pos) {
  // A zero total would make blendChannel's step infinite, and its product NaN at pos 0.
  if (total <= 0) return foreground;
  const Channels f = split(foreground), b = split(background);
  return RGB(roundToInt(blendChannel(f.red, b.red, total, pos)),
             roundToInt(blendChannel(f.green, b.green, total, pos)),
             roundToInt(blendChannel(f.blue, b.blue, total, pos)));
}

}  // namespace pm
