#pragma once

#include <QImage>
#include <QRect>

namespace pm {

// Renders the part canvasRect of an image shown at an integer magnification
// into dst (which must be canvasRect's size, Format_RGB32): canvas pixel c
// shows image pixel floor(c / magnification). Canvas pixels beyond the image
// are painted with `outside`. Only the requested part is computed, so a huge
// zoomed canvas never exists as a bitmap.
void renderCanvas(const QImage& image, int magnification, const QRect& canvasRect, QImage& dst,
                  QRgb outside = 0xffffffff);

// Copies a row's pixels; a few (an outline's edge) are copied in place,
// where a library call would cost more than the copy.
void copyPixels(QRgb* to, const QRgb* from, int count);

}  // namespace pm
