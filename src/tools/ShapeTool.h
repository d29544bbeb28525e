#pragma once

#include <QPoint>
#include <QRect>

namespace pm {

class Surface;
class Document;
class ToolContext;
struct ShapeOverlay;
struct ToolEvent;

// What the rectangle and circle tools share: the band that follows the drag,
// the drawing settings of their option bars, and the surface the shape lands
// on.

// Shows the band from the press point to the pointer, shaped by the drag
// keys held. It is the whole box the drag spans, reaching past the canvas's
// edges where the drag does.
void followShapeBand(const ToolEvent& event, ShapeOverlay& band);

// Gives Buffer and then the floating selection's pixels the fill style, pen
// width, pen colour and fill colour of the shape style, the border size read
// from the given value selector.
void applyShapeSettings(ToolContext& context, Surface& buffer, int borderSelector);

// Where a shape lands: on the image, or while a selection floats on its own
// pixels, whose image position is `origin`.
struct ShapeTarget {
  Surface& surface;
  QPoint origin;
};
ShapeTarget shapeTarget(Document& document, Surface& buffer);

// The pixels a shape drawn with the target's pen in the box from `corner1`
// to `corner2` (target pixels, inclusive) can have touched: the pen reaches
// up to half its width beyond the box.
QRect shapeFootprint(const ShapeTarget& target, QPoint corner1, QPoint corner2);

// Composes what the shape changed (target pixels) into the image and shows it.
void showShape(const ToolEvent& event, const ShapeTarget& target, const QRect& changed);

}  // namespace pm
