// The eraser: paints the background colour with a square or round tip of
// the chosen size along the pointer's path, into the floating selection's
// own pixels while one floats.

#include <algorithm>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "platform/Colour.h"
#include "platform/Rounding.h"
#include "tools/AppState.h"
#include "tools/DispatchTool.h"
#include "tools/EraserTip.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

EraserTip eraserTip(const AppState& settings) {
  return {std::max(1, roundToInt(settings.SelectorValue[kEraserSizeSelector].Value)),
          settings.EraserStyle == kRoundEraser};
}

void eraserBranch(const ToolEvent& e) {
  Document& document = e.document;
  const bool onSelection = document.SelectArea.Visible;
  Surface& target = onSelection ? document.BufferSelected : e.surface;
  const QPoint origin = onSelection ? selectionOrigin(document) : QPoint(0, 0);
  // The surface's current point is the press position at the press, then
  // the last point erased: a click erases one tip, a drag the path between.
  const QPoint from = QPoint(roundToInt(target.CurrentX), roundToInt(target.CurrentY));
  const QPoint to = QPoint(e.X, e.Y) - origin;
  const QRect erased = eraseAlong(target.image(), eraserTip(e.context.settings()), from, to,
                                  toQRgb(e.context.backgroundColour()));
  target.CurrentX = to.x();
  target.CurrentY = to.y();
  RefreshView(document, e.surface, e.X, e.Y, e.zoom, erased.translated(origin));
}

}  // namespace pm
