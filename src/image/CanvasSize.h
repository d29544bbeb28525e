#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

namespace pm {

// Where the old picture sits on a canvas of a new size: one of nine places,
// numbered row by row from the top left (0) to the bottom right (8).
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The new-canvas position of the old picture's top-left pixel. Centred, an
// odd difference leaves the extra pixel on the right or bottom side, whether
// the canvas grows or shrinks.
QPoint canvasOffset(QSize from, QSize to, Anchor anchor);

// A picture of `size` with the old one placed by `anchor`: what it does not
// cover is `fill`, what falls outside is cut. Null when the new store cannot
// be had (the source is untouched then).
QImage resizedCanvas(const QImage& source, QSize size, Anchor anchor, QRgb fill);

}  // namespace pm
