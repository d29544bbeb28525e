#pragma once

namespace pm {

class SwatchStrip;

// The swatch strip as assistive technologies see it: a list named like the
// panel, one item per swatch with the swatch's name and its colour as the
// value (an unnamed swatch goes by its colour).
void describeSwatchStrip(SwatchStrip& strip);
// Tells them the keyboard now rests on swatch `index`.
void swatchFocusMoved(SwatchStrip& strip, int index);

}  // namespace pm
