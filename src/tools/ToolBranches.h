#pragma once

#include "tools/ToolTable.h"

namespace pm {

// The entry points of the tool files, as the tool table registers them.

// Cursor: drags the floating selection (src/selection/CursorTool.cpp).
void cursorBranch(const ToolEvent& event);
void cursorDragEnd(ToolContext& context);

// Pen: freehand or straight line in the foreground colour.
void penBranch(const ToolEvent& event);
void penDragEnd(ToolContext& context);

// Select Area: drags out a band and lifts its pixels into a floating
// selection (src/selection/SelectAreaTool.cpp).
void selectAreaBranch(const ToolEvent& event);
void selectAreaDragEnd(ToolContext& context);

// Rectangle: drags out a band and draws the box on release.
void rectangleBranch(const ToolEvent& event);
void rectangleDragEnd(ToolContext& context);

// Circle: drags out an oval band and draws the ellipse inscribed in it on
// release.
void circleBranch(const ToolEvent& event);
void circleDragEnd(ToolContext& context);

// Crop: drags out a band kept on the canvas and, once the user agrees,
// cuts the image down to it (src/tools/Crop.cpp).
void cropBranch(const ToolEvent& event);
void cropDragEnd(ToolContext& context);

// Gradient: a blend from the foreground to the background colour across the
// band the drag spans.
void gradientBranch(const ToolEvent& event);
void gradientDragEnd(ToolContext& context);

// Magnifier: one zoom step at the release point, in with the left button and
// out with any other.
void magnifierRelease(ToolContext& context, Qt::MouseButton button, double x, double y);

// Flood fill: the area of one colour under the pointer takes the foreground
// colour.
void floodFillBranch(const ToolEvent& event);

// Eyedropper: the colour under the pointer, shown while it moves and picked
// into the edited chip while the button is held.
void eyedropperBranch(const ToolEvent& event);
void eyedropperHover(ToolContext& context, float u, float v);

// The round brushes: a dab at the pointer on the press and every move of a
// drag (src/tools/RoundBrush.h). The airbrush tints towards the foreground
// colour, brighten moves towards white or black, blur averages.
void airbrushBranch(const ToolEvent& event);
void brightenBranch(const ToolEvent& event);
void blurBranch(const ToolEvent& event);

// Eraser: the background colour along the pointer's path, with a square or
// round tip (src/tools/EraserTip.h).
void eraserBranch(const ToolEvent& event);

// Text: opens the text box at the pointer, or moves it there with its text.
void textBranch(const ToolEvent& event);

}  // namespace pm
