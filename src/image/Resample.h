#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

namespace pm {

// Smooth scaling of 32-bit pictures, each axis on its own: an axis that
// shrinks gives each new pixel the average of the old pixels it covers,
// weighted by how much of each it covers; an axis that grows interpolates
// linearly between the two nearest old pixel centres; an axis that keeps
// its length keeps its pixels. All four bytes of a pixel are averaged alike,
// and every average is rounded to the nearest value.

// The picture scaled to `size`. Null when the new store cannot be had, the
// source being untouched then.
QImage smoothResized(const QImage& source, QSize size);

// The picture as the view shows it at the zoom num/den (below one): reduced
// pixel (c, r) is the area average of the image's part under
// [c * den / num, (c + 1) * den / num) x [r * den / num, (r + 1) * den / num),
// the last row and column averaging only what lies inside the image.
QSize reducedSize(QSize imageSize, int num, int den);
// The reduced pixels whose average reads any of these image pixels.
QRect reducedArea(const QRect& imagePixels, int num, int den);
// Recomputes the pixels of `reduced` (reducedSize of the image, same depth)
// inside `area`, clipped to it; the rest of it is left as it was.
void reduceArea(const QImage& image, int num, int den, QImage& reduced, const QRect& area);

// The same two by the weighted sums alone, without the shortcut for exact
// halves: the plain rule the shortcut has to match pixel for pixel.
QImage smoothResizedPlain(const QImage& source, QSize size);
void reduceAreaPlain(const QImage& image, int num, int den, QImage& reduced, const QRect& area);

}  // namespace pm
