#pragma once

#include "platform/Colour.h"

namespace pm {

// Pi to the fourteen places the angles have always been worked out with, so
// a label or a blend never comes out a degree or a pixel apart from before.
inline constexpr double kPi = 3.14159265358979;

// The direction from (x1, y1) to (x2, y2) in degrees, 0 <= angle < 360,
// counter-clockwise from the right with up (smaller y) at 90. Two equal
// points give 90.
double LineAngle(double x1, double y1, double x2, double y2);

// The colour at step `pos` of a blend of `total` steps from `foreground`
// (step 0) to `background` (step total). Steps beyond either end stay at
// the nearer colour's channel limits (0..255); no steps at all give the
// foreground.
Colour GradientColor(Colour foreground, Colour background, int total, int pos);

}  // namespace pm
