#include "image/ImageSize.h"

#include "image/Resample.h"
#include "platform/PixelStore.h"
#include "platform/Raster.h"
#include "selection/FloatingSelection.h"
#include "shell/CanvasView.h"
#include "shell/Undo.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

QString noMemoryToResize(QSize size) {
  return QStringLiteral("There is not enough memory to resize the image to %1 x %2 pixels.")
      .arg(size.width())
      .arg(size.height());
}

namespace {

// The canvas follows the image at the document's zoom, and the view repaints.
void showNewSize(frmPaint& document) {
  const QSize size = document.Buffer.image().size();
  const double k = document.GetZoomFactor() / 100;
  document.PaintArea->setOuterSize(k * size.width() + 2, k * size.height() + 2);
  document.layoutPass();
  RefreshView(document, document.Buffer, 0, 0, document.GetZoomFactor());
}

}  // namespace

bool resizeImage(frmPaint& document, QSize size, bool smooth) {
  if (smooth && !document.Buffer.image().isNull()) {
    const QImage smoothed = smoothResized(document.Buffer.image(), size);
    if (smoothed.isNull()) return false;
    document.Buffer.setPicture(smoothed);
    if (document.SelectArea.Visible) saveUnderSelection(document);
    showNewSize(document);
    return true;
  }
  // The stretch writes every pixel of the new store, so it is not filled
  // first; it only has to be the one reference to its pixels, or the first
  // write would copy them.
  Surface stretched(FrameKind::Flat);
  stretched.setPicture(allocatePixels(size.width(), size.height()));
  if (stretched.image().isNull()) return false;
  Surface& buffer = document.Buffer;
  // An image with no pixels has nothing to stretch: the new one starts blank.
  if (buffer.image().isNull()) stretched.image().fill(toQRgb(buffer.BackColor()));
  StretchBlt(stretched, 0, 0, size.width(), size.height(), buffer, 0, 0, buffer.ScaleWidth(),
             buffer.ScaleHeight());
  buffer.setPicture(stretched.image());
  stretched.setPicture(QImage());
  // What the selection uncovers when it moves is the image at its new size;
  // the record of the old size would put stale pixels back.
  if (document.SelectArea.Visible) saveUnderSelection(document);
  showNewSize(document);
  return true;
}

bool resizeCanvas(frmPaint& document, QSize size, Anchor anchor) {
  dropSelection(document);
  Surface& buffer = document.Buffer;
  const QImage result =
      resizedCanvas(buffer.image(), size, anchor, toQRgb(document.main().backgroundColour()));
  if (result.isNull()) return false;
  TakeUndoSnapshot(document, buffer);
  buffer.setPicture(result);
  document.Dirty = true;
  showNewSize(document);
  return true;
}

}  // namespace pm
