#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace pm {

// The pixel grid shows from this magnification up; below it the lines would
// cover a third or more of the picture.
inline constexpr int kPixelGridMagnification = 4;

// Draws the pixel grid into `canvas`, which holds the canvas pixels of
// `canvasRect` at `magnification`: a line one canvas pixel wide along the
// first column and the first row of every image pixel but those of the
// image's first column and row, over the image only. Each line pixel has
// every channel moved by half its range (xor 0x808080), so the line shows on
// any colour and what lies under it can still be made out.
void drawPixelGrid(QImage& canvas, const QRect& canvasRect, int magnification, QSize imageSize);

// What drawPixelGrid does to a pixel of a line.
inline constexpr QRgb kPixelGridFlip = 0x00808080;

// Whether canvas pixel (x, y) lies on a line of the grid.
bool onPixelGrid(int x, int y, int magnification, QSize imageSize);

}  // namespace pm
