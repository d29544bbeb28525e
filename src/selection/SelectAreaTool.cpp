// The Select Area tool: the press and every move show the band from the
// press point to the pointer; the release lifts the pixels inside it into a
// floating selection, or, for a click, leaves no selection at all.

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/RubberBand.h"
#include "tools/DragConstraint.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

void selectAreaBranch(const ToolEvent& e) {
  Document& document = e.document;
  OverlayCanvas& canvas = e.context.canvas();
  hideOverlay(canvas, e.context.overlays().CropArea);
  // Neither phase draws on Buffer, so its current point is still the exact
  // press position.
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  if (e.pressed) {
    // Taking over the outline drops any selection that floated, where it is.
    const DragBox box = dragBox(e);
    showCanvasBand(canvas, document.SelectArea, box.x1, box.y1, box.x2, box.y2, e.zoom);
    return;
  }
  if (!document.SelectArea.Visible) return;  // no band was dragged out
  const bool click = withinOnePixel(cx, cy, e.X, e.Y);
  if (click) {
    dropSelection(document);
    return;
  }
  // The band as the last move left it; the release point does not change it.
  const ShapeOverlay& band = document.SelectArea;
  liftSelection(document, QRectF(band.Left, band.Top, band.Width, band.Height),
                e.context.backgroundColour());
}

// Left half-made, the band goes: the selection that floated before was
// dropped at the press, and no new one is lifted.
void selectAreaDragEnd(ToolContext& context) { dropSelection(context.document()); }

}  // namespace pm
