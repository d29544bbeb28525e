#pragma once

#include <QCursor>

#include "tools/EraserTip.h"

namespace pm {

// The eraser's canvas cursor: the outline of its tip as large as the tip
// paints at `zoom` (a white line inside a black one, so it shows on any
// colour), its hot spot on the pixel the tip centres on, with a small cross
// at the centre when the tip is large enough to hold one. Tips wider on the
// screen than a cursor can be show the crosshair with the eraser's badge.
// The same tip and zoom give the same cursor, so asking again costs nothing
// and the canvas can tell it already shows it.
const QCursor& eraserTipCursor(EraserTip tip, double zoom);

}  // namespace pm
