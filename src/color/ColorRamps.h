#pragma once

#include "platform/Colour.h"
#include "platform/Surface.h"

namespace pm {

// The colour ramps and the picker's field are plain pixel work on surfaces,
// kept apart from the widgets so their arithmetic can be checked to the pixel.

// Left-to-right ramp over the whole surface: column x carries
// A + (x + 1) * (B - A) / W, so the first column is already one step away
// from A and the last one is exactly B.
void DrawColorRamp(Surface& surface, Colour from, Colour to);

// The picker's hue bar, top to bottom: red, magenta, blue, cyan, green,
// yellow and back to red, in six bands of a sixth of the height each.
void DrawHueBar(Surface& surface);

// The picker's saturation-brightness field for one hue: white at the top
// left, the hue at the top right, every column fading to black at the bottom.
void DrawColorField(Surface& surface, Colour hue);

}  // namespace pm
