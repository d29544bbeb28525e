#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

namespace pm {

// The masks of shaped selections: Grayscale8, one byte per pixel of the
// selection's box, 255 inside and 0 outside.

// The ellipse inscribed in a box of the given size: the pixels whose centres
// lie inside it.
QImage ellipseMask(QSize size);

// The free-form area a closed path of image pixels encloses: the pixels
// whose centres lie inside the polygon through the path's pixel centres
// (even-odd), and the pixels the path runs through, its closing side
// included. `box` receives the mask's place: the path's bounds within
// `limit`. A null mask when nothing of it lies within `limit`.
QImage pathMask(const std::vector<QPoint>& path, const QRect& limit, QRect& box);

// The pixels of `mask` (placed at `box`) that are set, trimmed to the
// smallest box holding them; a null mask and an empty box when none is.
QImage trimmedMask(const QImage& mask, QRect& box);

// Combines `other` (placed at `otherBox`) into `mask` (at `box`): added
// (the union, over the box holding both) or taken away.
QImage combinedMask(const QImage& mask, const QRect& box, const QImage& other,
                    const QRect& otherBox, bool add, QRect& combinedBox);

}  // namespace pm
