#pragma once

#include <QImage>

namespace pm {

// Quarter and half turns and mirror images of 32-bit pictures. Every pixel
// moves whole, alpha bits included, so four quarter turns or two flips give
// back exactly the same pixels.

enum class Turn { Right, Left, Half };

// The picture turned clockwise (Right), anticlockwise (Left) or upside down
// (Half); the quarter turns swap width and height. The new store is made
// before anything is read: when it cannot be had the result is a null image
// and the source is untouched. A null source gives a null result.
QImage turned(const QImage& source, Turn turn);

// Mirrors the picture in place: Horizontal swaps left and right, Vertical
// top and bottom.
enum class Flip { Horizontal, Vertical };
void flip(QImage& image, Flip direction);

}  // namespace pm
