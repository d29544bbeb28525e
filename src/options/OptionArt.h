#pragma once

#include <QImage>

namespace pm::optionart {

// The small pictures of the option bars' buttons, drawn in code with a
// transparent background so each button shows its look around them.

// Style rows, 20 x 15: the rectangle row shows boxes, the circle row
// ellipses; index 0 border only, 1 border and fill, 2 fill only.
QImage rectangleStyleIcon(int shapeStyle);
QImage circleStyleIcon(int shapeStyle);
// Pen row: 0 freehand, 1 straight line.
QImage penStyleIcon(int penStyle);
// Brighten row: 0 brighten, 1 darken.
QImage brightenStyleIcon(int brightenStyle);
// A square tip (0) and a round tip (1) for the eraser.
QImage eraserStyleIcon(int eraserStyle);

// Select Area's shapes: 0 rectangle, 1 ellipse, 2 lasso, 3 magic wand.
QImage selectShapeIcon(int shape);

// The downward arrow of the drop-down and font buttons.
QImage dropDownArrow();
// The text tool's action buttons: 0 apply, 1 cancel.
QImage textActionIcon(int action);

}  // namespace pm::optionart
