// The Cursor tool drags the floating selection. The press may be anywhere
// on the canvas: the selection follows the pointer's displacement in whole
// image pixels, so a click leaves it where it is. From 100 % up the outline
// moves by the zoom step for each image pixel; below 100 % a canvas pixel
// spans several image pixels, so the selection keeps its place in image
// pixels and the outline follows it.

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/RubberBand.h"
#include "platform/Rounding.h"
#include "platform/ZoomBlocks.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

bool reducedView(const Document& document) {
  int num = 0, den = 0;
  return zoomFraction(document.ZoomPercent, num, den);
}

// Puts the selection at an image position and its outline at the canvas
// corner `outline`. A place with the same whole-pixel origin costs no pixel
// work.
void place(ToolContext& context, Surface& buffer, QPointF image, QPointF outline) {
  Document& document = context.document();
  ShapeOverlay& shown = document.SelectArea;
  if (shown.Left != outline.x() || shown.Top != outline.y())
    showOverlay(context.canvas(), shown, QRectF(outline, QSizeF(shown.Width, shown.Height)));
  const QRect changed = moveSelection(document, image.x(), image.y());
  if (!changed.isEmpty()) RefreshView(document, buffer, 0, 0, document.ZoomPercent, changed);
}

// Puts the selection and its outline at an outline corner (canvas pixels).
void moveTo(ToolContext& context, Surface& buffer, int left, int top) {
  const double scale = 100 / context.document().ZoomPercent;
  place(context, buffer, QPointF(left * scale, top * scale), QPointF(left, top));
}

// The release's work, also done when the tool is left during a drag: the
// next move measures from where this one ended. Below 100 % the outline's
// corner, rounded, lies part of a block away from the selection, which
// stays on the image pixel it was dragged to.
void finishMove(ToolContext& context, Surface& buffer) {
  Document& document = context.document();
  document.SelectionX = roundToInt(document.SelectArea.Left);
  document.SelectionY = roundToInt(document.SelectArea.Top);
  if (!reducedView(document)) moveTo(context, buffer, document.SelectionX, document.SelectionY);
}

// Below 100 %: the selection where it lay at the press, moved by the
// pointer's displacement in image pixels. The press measured the
// selection's current point from its whole-pixel origin, and Buffer's
// current point is the press position; neither moves during the drag, so
// their difference is that origin.
void followInImagePixels(const ToolEvent& e) {
  Document& document = e.document;
  const QPoint start = e.context.dragStart();
  const QPointF atPress(roundToInt(document.Buffer.CurrentX - document.BufferSelected.CurrentX),
                        roundToInt(document.Buffer.CurrentY - document.BufferSelected.CurrentY));
  const QPointF image = atPress + QPointF(e.X - start.x(), e.Y - start.y());
  place(e.context, e.surface, image, image * (document.ZoomPercent / 100));
}

}  // namespace

void cursorBranch(const ToolEvent& e) {
  Document& document = e.document;
  if (!document.SelectArea.Visible) return;
  if (reducedView(document)) {
    followInImagePixels(e);
    if (!e.pressed) finishMove(e.context, e.surface);
    return;
  }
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
