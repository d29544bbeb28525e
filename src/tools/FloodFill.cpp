// The flood fill: the area of one colour under the pointer, or of colours
// within the tolerance of its option bar, takes the foreground colour, on
// the image or, while a selection floats, on the selection's own pixels. It
// fills again at every step of a drag.

#include <QPoint>
#include <QRect>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "platform/Raster.h"
#include "tools/AppState.h"
#include "tools/DispatchTool.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kToleranceSelector = 9;

// Fills the area of (x, y)'s colour on the surface and returns the pixels
// it may have painted. A point off the surface has no colour and fills
// nothing, however far out the pointer went; an area of exactly the paint
// colour is left as it is, which keeps a drag across it cheap.
QRect fillAt(Surface& target, int x, int y, Colour paint, int tolerance) {
  const Colour clicked = GetPixel(target, x, y);
  if (clicked < 0 || (clicked == paint && tolerance == 0)) return {};
  // Solid whatever fill style the shape tools left on the surface, and only
  // for this fill: their next shape still gets its own style.
  const FillStyle shapeStyle = target.fillStyle;
  target.fillStyle = FillStyle::Solid;
  target.FillColor = paint;
  QRect filled;
  FloodFillAlike(target, x, y, clicked, tolerance, &filled);
  target.fillStyle = shapeStyle;
  return filled;
}

}  // namespace

void floodFillBranch(const ToolEvent& e) {
  Document& document = e.document;
  const Colour paint = e.context.foregroundColour();
  const int tolerance = toInt16(e.context.settings().SelectorValue[kToleranceSelector].Value);
  e.surface.FillColor = paint;
  document.BufferSelected.FillColor = paint;
  QRect changed;
  if (document.SelectArea.Visible) {
    const QPoint origin = selectionOrigin(document);
    changed = fillAt(document.BufferSelected, e.X - origin.x(), e.Y - origin.y(), paint, tolerance)
                  .translated(origin);
  } else {
    changed = fillAt(e.surface, e.X, e.Y, paint, tolerance);
  }
  RefreshView(document, e.surface, e.X, e.Y, e.zoom, changed);
}

}  // namespace pm
