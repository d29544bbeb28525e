// The circle tool: while the button is held an inverting oval band follows
// the pointer; the release draws the ellipse inscribed in the band's last
// box, with the border size and style of the tool's option bar, on the image
// or on the floating selection.

#include "document/Document.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/RubberBand.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "tools/ShapeTool.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kBorderSelector = 6;

}  // namespace

void circleBranch(const ToolEvent& e) {
  Document& document = e.document;
  CanvasOverlays& overlays = e.context.overlays();
  ShapeOverlay& band = overlays.DrawCircle;
  if (e.pressed) {
    followShapeBand(e, band);
    return;
  }
  hideOverlay(e.context.canvas(), band);
  applyShapeSettings(e.context, e.surface, kBorderSelector);
  const ShapeTarget target = shapeTarget(document, e.surface);
  // The band as the last move left it, back in image pixels; the release
  // position does not change it. The box is rounded on the image and then
  // moved onto the selection, so the ellipse has the same pixels on either.
  const double q = 100 / e.zoom;
  const QPoint origin = target.origin;
  const int left = roundToInt(q * band.Left) - origin.x();
  const int top = roundToInt(q * band.Top) - origin.y();
  const int right = roundToInt(q * band.Left + q * band.Width) - origin.x();
  const int bottom = roundToInt(q * band.Top + q * band.Height) - origin.y();
  // Corners as large as the box keep the figure an ellipse wherever the box
  // lies, also when it starts left of or above the image. A box without
  // width or height (a click) draws nothing.
  RoundRect(target.surface, left, top, right, bottom, right - left, bottom - top);
  showShape(e, target, shapeFootprint(target, QPoint(left, top), QPoint(right, bottom)));
}

// An ellipse left half-made draws nothing; only its band goes.
void circleDragEnd(ToolContext& context) {
  hideOverlay(context.canvas(), context.overlays().DrawCircle);
}

}  // namespace pm
