// The Select Area tool: the press and every move show the band from the
// press point to the pointer; the release lifts the pixels inside it into a
// floating selection, or, for a click, leaves no selection at all.

#include "selection/FloatingSelection.h"
#include "selection/RubberBand.h"
#include "shell/frmPaint.h"
#include "tools/ToolBranches.h"

namespace pm {

void selectAreaBranch(const ToolEvent& e) {
  frmPaint& document = e.document;
  hideOverlay(document, document.CropArea);
  // Neither phase draws on Buffer, so its current point is still the exact
  // press position.
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  if (e.pressed) {
    // Taking over the outline drops any selection that floated, where it is.
    showCanvasBand(document, document.SelectArea, cx, cy, e.X, e.Y, e.zoom);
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
  liftSelection(document, QRectF(band.Left, band.Top, band.Width, band.Height));
}

// Left half-made, the band goes: the selection that floated before was
// dropped at the press, and no new one is lifted.
void selectAreaDragEnd(frmPaint& document) { dropSelection(document); }

}  // namespace pm
