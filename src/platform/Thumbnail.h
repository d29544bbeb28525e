#pragma once

#include <QImage>

namespace pm {

// A small picture of the image, at most `side` pixels a side, each of its
// pixels one image pixel: made in a pass over the thumbnail's pixels, never
// over the image's, so a 24 MP picture costs no more than a small one.
QImage thumbnailOf(const QImage& image, int side);

}  // namespace pm
