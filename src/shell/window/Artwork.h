#pragma once

#include <QIcon>
#include <QImage>

namespace pm {

// The program's own pictures, drawn in code so they scale cleanly and need no
// binary assets: the wide logo of the splash and About box, the square logo of
// the right-hand panel, the window icon and the coordinates panel's icons.
QImage logoBanner(int width, int height);
QImage logoSquare(int size);
QIcon programIcon();
QImage pointerPositionIcon();
QImage dragSizeIcon();

}  // namespace pm
