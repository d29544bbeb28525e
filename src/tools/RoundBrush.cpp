#include "tools/RoundBrush.h"

#include <QPoint>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "platform/Rounding.h"

namespace pm {

BrushSize brushSize(double value) {
  const int size = roundToInt(value);
  return {size, roundToInt(size / 2.0)};
}

void roundBrushBranch(const ToolEvent& e, RoundBrushDab dab) {
  Document& document = e.document;
  QRect changed;
  if (e.pressed) {
    if (document.SelectArea.Visible) {
      // The dab's centre is one whole pixel of the selection, so a
      // selection at a half-pixel position takes the dab without stripes.
      const QPoint origin = selectionOrigin(document);
      changed = dab(e.context, document.BufferSelected.image(), e.X - origin.x(), e.Y - origin.y())
                    .translated(origin);
    } else {
      changed = dab(e.context, e.surface.image(), e.X, e.Y);
    }
  }
  RefreshView(document, e.surface, e.X, e.Y, e.zoom, changed);
}

}  // namespace pm
