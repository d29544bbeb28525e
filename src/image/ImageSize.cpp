#include "image/ImageSize.h"

#include <QCoreApplication>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "image/Resample.h"
#include "platform/PixelStore.h"
#include "platform/Raster.h"

namespace pm {

QString noMemoryToResize(QSize size) {
  return QCoreApplication::translate(
             "ImageSize", "There is not enough memory to resize the image to %1 x %2 pixels.")
      .arg(size.width())
      .arg(size.height());
}

bool stretchImage(Document& document, QSize size, bool smooth) {
  if (smooth && !document.Buffer.image().isNull()) {
    const QImage smoothed = smoothResized(document.Buffer.image(), size);
    if (smoothed.isNull()) return false;
    document.Buffer.setPicture(smoothed);
    if (document.SelectArea.Visible) saveUnderSelection(document);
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
  return true;
}

bool extendCanvas(Document& document, QSize size, Anchor anchor, Colour background) {
  dropSelection(document);
  Surface& buffer = document.Buffer;
  const QImage result = resizedCanvas(buffer.image(), size, anchor, toQRgb(background));
  if (result.isNull()) return false;
  document.TakeUndoSnapshot(buffer);
  buffer.setPicture(result);
  return true;
}

}  // namespace pm
