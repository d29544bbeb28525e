// The Crop tool: the press and every move show the band from the press point
// to the pointer, kept on the canvas; a release more than one image pixel
// from the press asks before the image is cut down to the band.

#include "tools/Crop.h"

#include <QWidget>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/PixelStore.h"
#include "platform/Rounding.h"
#include "selection/FloatingSelection.h"
#include "selection/RubberBand.h"
#include "shell/CanvasView.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/ToolBranches.h"

namespace pm {

QRect cropPixels(const QRectF& band, double zoom, QSize image) {
  const double q = 100 / zoom;
  const int left = roundToInt(q * band.left()), top = roundToInt(q * band.top());
  const int width = std::min(roundToInt(q * band.width()), image.width() - left);
  const int height = std::min(roundToInt(q * band.height()), image.height() - top);
  if (left < 0 || top < 0 || width < 1 || height < 1) return {};
  return {left, top, width, height};
}

bool cropImage(frmPaint& document, const QRect& pixels) {
  // The scratch copy's old pixels go first: no selection floats any more,
  // and the room they leave may be what the new image needs.
  Surface& scratch = document.BufferSelected;
  scratch.setPicture(QImage());
  QImage cropped = copyOfArea(document.Buffer.image(), pixels);
  const QImage kept = cropped.isNull() ? QImage() : copyOfArea(cropped, cropped.rect());
  if (kept.isNull()) {
    document.main().dialogs().messageBox(
        &document.main(),
        QStringLiteral("There is not enough memory to crop the image to %1 x %2 pixels.")
            .arg(pixels.width())
            .arg(pixels.height()),
        MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("Crop"));
    return false;
  }
  scratch.setPicture(kept);
  scratch.Left = pixels.x();
  scratch.Top = pixels.y();
  // Only now does the old image go. The canvas is sized from whole pixels, so
  // it stays exactly the zoom times the image at every zoom.
  document.Buffer.setPicture(cropped);
  const double k = document.ZoomPercent / 100;
  document.PaintArea->setOuterSize(k * pixels.width() + 2, k * pixels.height() + 2);
  hideOverlay(document, document.CropArea);
  RefreshView(document, document.Buffer, 0, 0, document.ZoomPercent);
  document.RealignZoom(0, 0);
  return true;
}

void cropBranch(const ToolEvent& e) {
  frmPaint& document = e.document;
  dropSelection(document);
  // Nothing is drawn on Buffer, so its current point is still the exact
  // press position.
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  if (e.pressed) {
    showCanvasBand(document, document.CropArea, cx, cy, e.X, e.Y, e.zoom);
    return;
  }
  ShapeOverlay& band = document.CropArea;
  if (!band.Visible) return;  // no band was dragged out
  const bool click = withinOnePixel(cx, cy, e.X, e.Y);
  const QRect pixels = cropPixels(QRectF(band.Left, band.Top, band.Width, band.Height), e.zoom,
                                  document.Buffer.image().size());
  if (click || pixels.isEmpty()) {
    hideOverlay(document, band);
    return;
  }
  // The question is modal: a canvas still holding the mouse would keep the
  // pointer from its buttons.
  if (QWidget::mouseGrabber() == document.PaintArea) document.PaintArea->releaseMouse();
  const MsgAnswer answer = document.main().dialogs().messageBox(
      &document.main(), QStringLiteral("Are you sure you wish to crop?"), MsgButtons::YesNo,
      MsgIcon::Warning, QStringLiteral("Crop?"));
  if (answer != MsgAnswer::Yes || !cropImage(document, pixels)) hideOverlay(document, band);
}

// Left half-made, the band goes and nothing is cropped.
void cropDragEnd(frmPaint& document) { hideOverlay(document, document.CropArea); }

}  // namespace pm
