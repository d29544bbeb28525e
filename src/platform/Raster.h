#pragma once

#include <QRect>

#include "platform/Surface.h"

namespace pm {

// The device-context calls the program makes, on surfaces. All of them are
// clipped to the surfaces they touch; none of them reads or writes outside.

// Exact copy of w x h pixels from (sx, sy) of src to (x, y) of dst.
void BitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy);

// Source rectangle scaled onto the destination rectangle, nearest neighbour:
// destination pixel d takes source pixel s0 + floor((d - d0 + 0.5) * sw / dw).
void StretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh);

// The pixel's colour, or -1 for a point outside the surface.
Colour GetPixel(const Surface& s, int x, int y);
// Writes one pixel; no effect outside the surface.
void SetPixelV(Surface& s, int x, int y, Colour c);

// Fills, with the surface's brush, the 4-connected area around (x, y) whose
// pixels have exactly the given colour. Returns false when nothing was filled.
// `filledArea`, when given, receives a rectangle holding every pixel painted
// (empty when none was), so the caller repaints no more than that.
bool ExtFloodFill(Surface& s, int x, int y, Colour colour, QRect* filledArea = nullptr);
// The same for the area of pixels like the given colour: no channel (red,
// green, blue) differs from its own by more than `tolerance` (0..255; 0 is
// ExtFloodFill's exact colour). (x, y) itself must be alike.
bool FloodFillAlike(Surface& s, int x, int y, Colour colour, int tolerance,
                    QRect* filledArea = nullptr);

// The same area (around (x, y), like its colour within `tolerance`) marked
// in a Grayscale8 mask of the image's size, 255 inside; the image is left
// as it is. `bounds` receives a rectangle holding the area. A null mask for
// a point outside the image or no memory.
QImage RegionAlike(const QImage& image, int x, int y, int tolerance, QRect* bounds = nullptr);

// Rounded rectangle in left..right-1 x top..bottom-1: outline with the pen,
// interior with the brush. Corner sizes at least the box's size give the
// inscribed ellipse.
void RoundRect(Surface& s, int left, int top, int right, int bottom, int cornerWidth,
               int cornerHeight);

// Every pixel of the rectangle becomes its complement.
void InvertRect(Surface& s, const QRect& r);

}  // namespace pm
