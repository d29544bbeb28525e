#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

namespace pm {

class ToolContext;

// The whole image pixels a crop band (canvas pixels, at `zoom` %) keeps: its
// rounded corner and rounded size, cut at the image's right and bottom edges.
// Empty when the band holds less than one pixel either way, so a crop never
// leaves an empty image.
QRect cropPixels(const QRectF& band, double zoom, QSize image);

// Cuts the document's image down to `pixels` (inside the image), keeping the
// zoom: the canvas becomes the zoom times the new size, the view goes to its
// top-left and BufferSelected keeps a copy of the pixels at their old place.
// The new image is made before the old one goes: when it cannot be, the user
// is told, the image stays and the result is false.
bool cropImage(ToolContext& context, const QRect& pixels);

}  // namespace pm
