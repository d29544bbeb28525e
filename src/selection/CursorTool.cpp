// The Cursor tool drags the floating selection. The press may be anywhere
// on the canvas: the selection follows the pointer's displacement in whole
// image pixels, so a click leaves it where it is, and the outline moves by
// the zoom step for each image pixel.

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/RubberBand.h"
#include "platform/Rounding.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

// Puts the selection and its outline at an outline corner (canvas pixels).
// A place with the same whole-pixel origin costs no pixel work.
void moveTo(ToolContext& context, Surface& buffer, int left, int top) {
  Document& document = context.document();
  ShapeOverlay& outline = document.SelectArea;
  if (outline.Left != left || outline.Top != top)
    showOverlay(context.canvas(), outline, QRectF(left, top, outline.Width, outline.Height));
  const double scale = 100 / document.ZoomPercent;
  const QRect changed = moveSelection(document, left * scale, top * scale);
  if (!changed.isEmpty()) RefreshView(document, buffer, 0, 0, document.ZoomPercent, changed);
}

// The release's work, also done when the tool is left during a drag: the
// next move measures from where this one ended.
void finishMove(ToolContext& context, Surface& buffer) {
  Document& document = context.document();
  document.SelectionX = roundToInt(document.SelectArea.Left);
  document.SelectionY = roundToInt(document.SelectArea.Top);
  moveTo(context, buffer, document.SelectionX, document.SelectionY);
}

}  // namespace

void cursorBranch(const ToolEvent& e) {
  Document& document = e.document;
  if (!document.SelectArea.Visible) return;
  if (!e.pressed) {
    finishMove(e.context, e.surface);
    return;
  }
  const int k = roundToInt(e.zoom / 100);
  const QPoint start = e.context.dragStart();
  moveTo(e.context, e.surface, document.SelectionX + (e.X - start.x()) * k,
         document.SelectionY + (e.Y - start.y()) * k);
}

void cursorDragEnd(ToolContext& context) {
  Document& document = context.document();
  if (document.SelectArea.Visible) finishMove(context, document.Buffer);
}

}  // namespace pm
