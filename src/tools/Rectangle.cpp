// The rectangle tool: while the button is held an inverting band follows the
// pointer; the release draws the box from the press point to the pixel under
// the pointer (a square, or grown from the press as its centre, while the
// drag keys say so), with the border size and style of the tool's option bar, on
// the image or on the floating selection.

#include "document/Document.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/RubberBand.h"
#include "platform/Spans.h"
#include "platform/Surface.h"
#include "tools/DragConstraint.h"
#include "tools/ShapeTool.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kBorderSelector = 5;

}  // namespace

void rectangleBranch(const ToolEvent& e) {
  Document& document = e.document;
  CanvasOverlays& overlays = e.context.overlays();
  if (e.pressed) {
    followShapeBand(e, overlays.DrawBox);
    return;
  }
  hideOverlay(e.context.canvas(), overlays.DrawBox);
  applyShapeSettings(e.context, e.surface, kBorderSelector);
  const ShapeTarget target = shapeTarget(document, e.surface);
  // The first corner is the exact press position, the second the whole
  // pixel at the release, each as the drag keys shape them; a click still
  // draws the box between them.
  const DragBox box = dragBox(e);
  const double x1 = box.x1 - target.origin.x();
  const double y1 = box.y1 - target.origin.y();
  const int x2 = box.x2 - target.origin.x(), y2 = box.y2 - target.origin.y();
  target.surface.Line(x1, y1, x2, y2, LineKind::Box);
  const QPoint corner1(spans::toPixel(x1), spans::toPixel(y1));
  showShape(e, target, shapeFootprint(target, corner1, QPoint(x2, y2)));
}

// A box left half-made draws nothing; only its band goes.
void rectangleDragEnd(ToolContext& context) {
  hideOverlay(context.canvas(), context.overlays().DrawBox);
}

}  // namespace pm
