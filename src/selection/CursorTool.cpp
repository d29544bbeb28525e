// The Cursor tool drags the floating selection. The press may be anywhere
// on the canvas: the selection follows the pointer's displacement in whole
// image pixels, so a click leaves it where it is, and the outline moves by
// the zoom step for each image pixel.

#include "platform/Rounding.h"
#include "selection/FloatingSelection.h"
#include "selection/RubberBand.h"
#include "shell/frmPaint.h"
#include "tools/ToolBranches.h"

namespace pm {

namespace {

// Puts the selection and its outline at an outline corner (canvas pixels).
// A place with the same whole-pixel origin costs no pixel work.
void moveTo(frmPaint& document, Surface& buffer, int left, int top) {
  ShapeOverlay& outline = document.SelectArea;
  if (outline.Left != left || outline.Top != top)
    showOverlay(document, outline, QRectF(left, top, outline.Width, outline.Height));
  const double scale = 100 / document.ZoomPercent;
  const QRect changed = moveSelection(document, left * scale, top * scale);
  if (!changed.isEmpty()) RefreshView(document, buffer, 0, 0, document.ZoomPercent, changed);
}

// The release's work, also done when the tool is left during a drag: the
// next move measures from where this one ended.
void finishMove(frmPaint& document, Surface& buffer) {
  document.SelectionX = roundToInt(document.SelectArea.Left);
  document.SelectionY = roundToInt(document.SelectArea.Top);
  moveTo(document, buffer, document.SelectionX, document.SelectionY);
}

}  // namespace

void cursorBranch(const ToolEvent& e) {
  frmPaint& document = e.document;
  if (!document.SelectArea.Visible) return;
  if (!e.pressed) {
    finishMove(document, e.surface);
    return;
  }
  const int k = roundToInt(e.zoom / 100);
  moveTo(document, e.surface, document.SelectionX + (e.X - document.StartX) * k,
         document.SelectionY + (e.Y - document.StartY) * k);
}

void cursorDragEnd(frmPaint& document) {
  if (document.SelectArea.Visible) finishMove(document, document.Buffer);
}

}  // namespace pm
