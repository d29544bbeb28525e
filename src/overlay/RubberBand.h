#pragma once

#include <QRectF>
#include <QRegion>

namespace pm {

struct ShapeOverlay;
class OverlayCanvas;

// The rectangle a drag spans on the canvas, shared by the tools that drag
// out a band (select area, rectangle, circle, crop).
//
// From the press (exact image position pressX, pressY) to the pointer (image
// coordinates X, Y), in canvas pixels at the zoom: either corner may lead.
// The band stays on the canvas: it ends at the canvas's right and bottom
// edges, and a band reaching past the left or top edge is cut at 0. It never
// has a negative size (a press within half a pixel of the left edge, dragged
// further left, gives an empty band).
QRectF rubberBand(double pressX, double pressY, int X, int Y, double zoom, int canvasWidth,
                  int canvasHeight);

// Shows `overlay` as the band kept on the canvas from the press
// to the pointer (as rubberBand), repainting where it was and where it is.
void showCanvasBand(OverlayCanvas& canvas, ShapeOverlay& overlay, double pressX, double pressY,
                    int X, int Y, double zoom);

// Whether a release at image pixel (X, Y) lies within one image pixel of the
// press (exact image position) either way: a click, not a drag.
bool withinOnePixel(double pressX, double pressY, int X, int Y);

// The band a shape tool shows: the same rectangle without the canvas's
// limits, reaching past any edge, since the shape drawn from it may too.
QRectF dragBand(double pressX, double pressY, int X, int Y, double zoom);

// The canvas widget pixels an overlay covers as drawn, inside `within`: only
// its outline, so dragging a large band never repaints the area inside it.
QRegion overlayRegion(const ShapeOverlay& overlay, const QRect& within);

// Gives an overlay a rectangle and shows it, repainting where it was and
// where it now is.
void showOverlay(OverlayCanvas& canvas, ShapeOverlay& overlay, const QRectF& canvasRect);
// Hides an overlay and repaints where it was.
void hideOverlay(OverlayCanvas& canvas, ShapeOverlay& overlay);
// Repaints where an overlay was and where it now is, each where it shows.
void repaintOverlay(OverlayCanvas& canvas, const ShapeOverlay& before, const ShapeOverlay& now);

}  // namespace pm
