#pragma once

#include <QCursor>
#include <QImage>

namespace pm {

// The colour panels' own small pictures, drawn in code on the button-face
// colour of the panels they sit on.

// The thumb under an RGB bar: a 9 x 5 arrow pointing up at the bar.
QImage thumbPicture();
// The 10 x 10 swap button: a bent arrow with a head at each end.
QImage swapColorsPicture();
// The 10 x 10 reset button: a small black chip over a white one.
QImage resetColorsPicture();

// Pointer over the gradient scale: a cross with an open centre, so the
// sampled colour stays visible under it.
QCursor gradientScaleCursor();
// Pointer over a swatch: a dropper whose tip is the hot spot.
QCursor swatchCursor();

}  // namespace pm
