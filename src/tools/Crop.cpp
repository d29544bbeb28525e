// The Crop tool: the press and every move show the band from the press point
// to the pointer, kept on the canvas; a release more than one image pixel
// from the press asks before the image is cut down to the band.

#include "tools/Crop.h"

#include <QCoreApplication>
#include <algorithm>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/RubberBand.h"
#include "platform/Dialogs.h"
#include "platform/PixelStore.h"
#include "platform/Rounding.h"
#include "tools/DragConstraint.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

QRect cropPixels(const QRectF& band, double zoom, QSize image) {
  const double q = 100 / zoom;
  const int left = roundToInt(q * band.left()), top = roundToInt(q * band.top());
  const int width = std::min(roundToInt(q * band.width()), image.width() - left);
  const int height = std::min(roundToInt(q * band.height()), image.height() - top);
  if (left < 0 || top < 0 || width < 1 || height < 1) return {};
  return {left, top, width, height};
}

bool cropImage(ToolContext& context, const QRect& pixels) {
  Document& document = context.document();
  // The scratch copy's old pixels go first: no selection floats any more,
  // and the room they leave may be what the new image needs.
  Surface& scratch = document.BufferSelected;
  scratch.setPicture(QImage());
  QImage cropped = copyOfArea(document.Buffer.image(), pixels);
  const QImage kept = cropped.isNull() ? QImage() : copyOfArea(cropped, cropped.rect());
  if (kept.isNull()) {
    context.ask(QCoreApplication::translate(
                    "Tools", "There is not enough memory to crop the image to %1 x %2 pixels.")
                    .arg(pixels.width())
                    .arg(pixels.height()),
                MsgButtons::Ok, MsgIcon::Warning, QCoreApplication::translate("Tools", "Crop"));
    return false;
  }
  scratch.setPicture(kept);
  scratch.Left = pixels.x();
  scratch.Top = pixels.y();
  // Only now does the old image go. The canvas is sized from whole pixels, so
  // it stays exactly the zoom times the image at every zoom.
  document.Buffer.setPicture(cropped);
  context.resizeCanvas();
  hideOverlay(context.canvas(), context.overlays().CropArea);
  RefreshView(document, document.Buffer, 0, 0, document.ZoomPercent);
  context.realignView(0, 0);
  return true;
}

void cropBranch(const ToolEvent& e) {
  Document& document = e.document;
  ShapeOverlay& band = e.context.overlays().CropArea;
  OverlayCanvas& canvas = e.context.canvas();
  dropSelection(document);
  // Nothing is drawn on Buffer, so its current point is still the exact
  // press position.
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  if (e.pressed) {
    const DragBox box = dragBox(e);
    showCanvasBand(canvas, band, box.x1, box.y1, box.x2, box.y2, e.zoom);
    return;
  }
  if (!band.Visible) return;  // no band was dragged out
  const bool click = withinOnePixel(cx, cy, e.X, e.Y);
  const QRect pixels = cropPixels(QRectF(band.Left, band.Top, band.Width, band.Height), e.zoom,
                                  document.Buffer.image().size());
  if (click || pixels.isEmpty()) {
    hideOverlay(canvas, band);
    return;
  }
  const MsgAnswer answer = e.context.ask(
      QCoreApplication::translate("Tools", "Are you sure you wish to crop?"), MsgButtons::YesNo,
      MsgIcon::Warning, QCoreApplication::translate("Tools", "Crop?"));
  if (answer != MsgAnswer::Yes || !cropImage(e.context, pixels)) hideOverlay(canvas, band);
}

// Left half-made, the band goes and nothing is cropped.
void cropDragEnd(ToolContext& context) {
  hideOverlay(context.canvas(), context.overlays().CropArea);
}

}  // namespace pm
