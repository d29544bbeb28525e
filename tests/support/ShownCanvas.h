#pragma once

#include <QImage>
#include <QRect>

namespace pm {
class frmPaint;
}

namespace pm::test {

// The visible inner part of the canvas, in inner canvas pixels.
QRect visibleCanvas(frmPaint& doc);

// What the window's painted pixels show of that part of the canvas, after
// every pending repaint: a part left out of a repaint shows stale pixels.
QImage shownCanvas(frmPaint& doc);

// The same part rendered afresh from the image, overlays included.
QImage expectedCanvas(frmPaint& doc);

}  // namespace pm::test
