#pragma once

#include "tools/ToolTable.h"

namespace pm {

// The entry points of the tool files, as the tool table registers them.

// Pen: freehand or straight line in the foreground colour.
void penBranch(const ToolEvent& event);

// Magnifier: one zoom step at the release point, in with the left button and
// out with any other.
void magnifierRelease(frmPaint& document, Qt::MouseButton button, double x, double y);

// Eyedropper: the colour under the pointer, shown while it moves.
void eyedropperHover(frmPaint& document, float u, float v);

}  // namespace pm
