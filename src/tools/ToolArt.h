#pragma once

#include <QCursor>
#include <QImage>

namespace pm::toolart {

// The tool pictures, drawn in code: each icon is 28 x 28 with a transparent
// background, so a button shows it over whatever look it has.
QImage cursorToolIcon();
QImage penIcon();
QImage magnifierIcon();
QImage floodFillIcon();
QImage gradientIcon();
QImage selectAreaIcon();
QImage airbrushIcon();
QImage cropIcon();
QImage eyedropperIcon();
QImage rectangleIcon();
QImage circleIcon();
QImage brightenIcon();
QImage textIcon();
QImage blurIcon();
QImage eraserIcon();

// The canvas cursors. Tools that work at a point (pen, bucket, eyedropper)
// have a picture whose tip is the hot spot; tools that work over an area show
// a crosshair with a small badge of the tool.
QCursor penCursor();
QCursor magnifierCursor();
QCursor floodFillCursor();
QCursor gradientCursor();
QCursor selectAreaCursor();
QCursor airbrushCursor();
QCursor cropCursor();
QCursor eyedropperCursor();
QCursor rectangleCursor();
QCursor circleCursor();
QCursor brightenCursor();
QCursor textCursor();
QCursor blurCursor();
// The eraser's stand-in until the canvas knows the tip's size and zoom
// (eraserTipCursor, src/tools/EraserCursor.h).
QCursor eraserCursor();

}  // namespace pm::toolart
