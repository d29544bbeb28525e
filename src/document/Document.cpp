#include "document/Document.h"

#include "document/UndoCopy.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"

namespace pm {

void Document::TakeUndoSnapshot(const Surface& source) { pm::TakeUndoSnapshot(Undo, source); }

void Document::exchangeUndo() {
  exchangeWithUndo(Undo, target());
  RefreshView(Buffer);
}

bool Document::resizeImage(int width, int height) {
  Buffer.setOuterSize(width + 2, height + 2);
  return !Buffer.image().isNull();
}

void Document::RefreshView(Surface& surface, const QRect& changed) {
  const QRect area = changed & surface.image().rect();
  if (area.isEmpty()) return;
  if (floating()) {
    const Surface& selection = BufferSelected;
    const QPoint origin(roundToInt(selection.Left), roundToInt(selection.Top));
    const QRect placed =
        QRect(origin, QSize(roundToInt(selection.Width()), roundToInt(selection.Height()))) & area;
    if (!placed.isEmpty())
      BitBlt(surface, placed.x(), placed.y(), placed.width(), placed.height(), selection,
             placed.x() - origin.x(), placed.y() - origin.y());
  }
  // The view renders from Buffer at the zoom whenever it paints, so all that
  // is left is to have it repaint what shows the changed pixels.
  if (view_) view_->pixelsChanged(area);
}

void Document::showOutline(const QRectF& r) {
  const ShapeOverlay before = SelectArea;
  SelectArea.Move(r.left(), r.top(), r.width(), r.height());
  SelectArea.Visible = true;
  if (view_) view_->outlineChanged(before);
}

void Document::hideOutline() {
  if (!SelectArea.Visible) return;
  const ShapeOverlay before = SelectArea;
  SelectArea.Visible = false;
  if (view_) view_->outlineChanged(before);
}

void RefreshView(Document& document, Surface& surface, int /*x*/, int /*y*/, double /*zoom*/,
                 const QRect& changed) {
  document.RefreshView(surface, changed);
}

void RefreshView(Document& document, Surface& surface, int /*x*/, int /*y*/, double /*zoom*/) {
  document.RefreshView(surface);
}

}  // namespace pm
