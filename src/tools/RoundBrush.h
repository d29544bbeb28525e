#pragma once

#include <QImage>
#include <QRect>

#include "tools/ToolTable.h"

namespace pm {

// One dab of a round brush on the pixels it paints into, centred on a whole
// pixel of them; returns the pixels it may have changed.
using RoundBrushDab = QRect (*)(ToolContext& context, QImage& target, int cx, int cy);

// What the round brushes share as tools: the press and every move of a drag
// lay one dab at the pointer, on the image or, while a selection floats, on
// the selection's own pixels at its whole-pixel origin; every event, the
// release too, refreshes the view of what the dab changed.
void roundBrushBranch(const ToolEvent& event, RoundBrushDab dab);

// A size option as the brushes read it: the size rounded, and half of it
// rounded, the number of rings.
struct BrushSize {
  int size;
  int rings;
};
BrushSize brushSize(double value);

}  // namespace pm
