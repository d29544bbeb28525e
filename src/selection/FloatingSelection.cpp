/*
 * Lifts a rectangle of the image into a floating selection, hides it again, and swaps pixels
 * between the image and the store kept for what lies beneath it. The selection's place is held in
 * image pixels and may be fractional, while its outline is held in canvas pixels; 100 /
 * ZoomPercent converts from canvas to image. Restoring and saving both work at the selection's
 * current place, so a move restores first, then places, then saves.
 */
#include "selection/FloatingSelection.h"

#include <cstring>

#include "platform/PixelStore.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "shell/CanvasView.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// The canvas pixels an outline covers, frame included, for a repaint.
QRect outlineArea(const ShapeOverlay& outline) {
  // A frame at Left 10, Width 5 is drawn on widget pixels 11 to 15; this gives 9 to 18, so
  // truncated fractions stay covered.
  return QRect(QPoint(static_cast<int>(outline.Left), static_cast<int>(outline.Top)),
               QSize(roundToInt(outline.Width) + 2, roundToInt(outline.Height) + 2))
      .adjusted(-1, -1, 2, 2);
}

}  // namespace

// Pixel work goes by this rounded origin, so lifting, restoring and saving agree on the same
// pixels even when Left and Top are fractional.
QPoint selectionOrigin(const frmPaint& document) {
  return {roundToInt(document.BufferSelected.Left), roundToInt(document.BufferSelected.Top)};
}

QRect selectionRect(const frmPaint& document) {
  const Surface& selection = document.BufferSelected;
  return {selectionOrigin(document), QSize(selection.ScaleWidth(), selection.ScaleHeight())};
}

// At 400 % an outline 1 canvas pixel wide is 0.25 image pixels, which rounds to 0 and holds
// nothing; 3 wide is 0.75 and holds one.
bool outlineHoldsPixels(const frmPaint& document, const QRectF& outline) {
  const double scale = 100 / document.ZoomPercent;
  return roundToInt(outline.width() * scale) >= 1 && roundToInt(outline.height() * scale) >= 1;
}

// Buffer is only read here: the lifted pixels also stay in the image. On false no outline is left
// showing.
bool liftSelection(frmPaint& document, const QRectF& outline) {
  if (!outlineHoldsPixels(document, outline)) {
    dropSelection(document);
    return false;
  }
  const double scale = 100 / document.ZoomPercent;
  Surface& selection = document.BufferSelected;
  Surface& back = document.SelectedBack;
  // Set before selectionOrigin is called below, which reads them.
  selection.Left = outline.left() * scale;
  selection.Top = outline.top() * scale;
  // The pixels go straight into a fresh store (nothing of an earlier
  // selection survives); the store then keeps the exact real size.
  const QRect lifted(selectionOrigin(document),
                     QSize(roundToInt(outline.width() * scale), roundToInt(outline.height() * scale)));
  QImage pixels = allocatePixels(lifted.width(), lifted.height());
  if (pixels.isNull()) {
    dropSelection(document);
    return false;
  }
  const QImage& image = document.Buffer.image();
  // Needed only when the outline reaches past the image, since the copy below then leaves part of
  // the store unwritten.
  if (!image.rect().contains(lifted)) pixels.fill(toQRgb(selection.BackColor()));
  const QRect inside = lifted & image.rect();
  // With lifted.x() at -2 the copy starts at image column 0 and store column 2.
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    std::memcpy(pixels.scanLine(y - lifted.y()) + (inside.x() - lifted.x()) * 4,
                image.constScanLine(y) + inside.x() * 4, static_cast<size_t>(inside.width()) * 4);
  selection.setPicture(pixels);
  selection.setOuterSize(outline.width() * scale, outline.height() * scale);
  // The current point is kept relative to the selection's corner: a press at 30 with Left 20 gives
  // 10.
  selection.CurrentX = document.Buffer.CurrentX - selection.Left;
  selection.CurrentY = document.Buffer.CurrentY - selection.Top;

  back.setInnerSize(0, 0);
  back.setBackColor(document.main().backgroundColour());
  back.Move(selection.Left, selection.Top, selection.Width(), selection.Height());

  document.SelectArea.Move(outline.left(), outline.top(), outline.width(), outline.height());
  document.SelectArea.Visible = true;
  document.SelectionX = roundToInt(outline.left());
  document.SelectionY = roundToInt(outline.top());
  document.PaintArea->update(outlineArea(document.SelectArea));
  return true;
}

QRect restoreUnderSelection(frmPaint& document) {
  const QRect under = selectionRect(document);
  BitBlt(document.Buffer, under.x(), under.y(), under.width(), under.height(),
         document.SelectedBack, 0, 0);
  // The part of the image that changed, clipped to its edges, for the caller to repaint.
  return under & document.Buffer.image().rect();
}

void saveUnderSelection(frmPaint& document) {
  const QRect under = selectionRect(document);
  BitBlt(document.SelectedBack, 0, 0, under.width(), under.height(), document.Buffer, under.x(),
         under.y());
}

// Moves both stores together and touches no pixels; the outline is left to the caller.
void placeSelection(frmPaint& document, double left, double top) {
  document.BufferSelected.Left = left;
  document.BufferSelected.Top = top;
  document.SelectedBack.Left = left;
  document.SelectedBack.Top = top;
}

void dropSelection(frmPaint& document) {
  if (!document.SelectArea.Visible) return;
  document.SelectArea.Visible = false;
  // The overlay keeps its geometry when hidden, so the area to repaint can still be worked out
  // from it.
  document.PaintArea->update(outlineArea(document.SelectArea));
}

}  // namespace pm
