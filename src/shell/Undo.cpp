#include "shell/Undo.h"

#include <QRgb>
#include <algorithm>
#include <cstring>

#include "platform/PixelStore.h"
#include "platform/Raster.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

void TakeUndoSnapshot(Surface& undo, const Surface& source) {
  const int w = source.ScaleWidth(), h = source.ScaleHeight();
  if (undo.ScaleWidth() != w || undo.ScaleHeight() != h) {
    // A new size needs a new pixel store anyway: the copy goes straight into
    // a fresh one instead of resizing (which fills and keeps old pixels) and
    // then copying.
    QImage copy = allocatePixels(w, h);
    if (copy.isNull()) {
      undo.setPicture(QImage());
      return;
    }
    for (int y = 0; y < h; ++y)
      std::memcpy(copy.scanLine(y), source.image().constScanLine(y),
                  static_cast<size_t>(w) * sizeof(QRgb));
    undo.setPicture(copy);
    return;
  }
  BitBlt(undo, 0, 0, w, h, source, 0, 0);
}

void TakeUndoSnapshot(frmPaint& document, const Surface& source) {
  TakeUndoSnapshot(document.Undo, source);
}

void ShareIntoUndo(frmPaint& document, const Surface& source) {
  // Loading a picture of the surfaces' own format keeps its bytes as they
  // are; any other would be converted, so it is copied instead.
  if (source.image().format() != QImage::Format_RGB32) {
    TakeUndoSnapshot(document, source);
    return;
  }
  document.Undo.setPicture(source.image());
}

void exchangeWithUndo(Surface& undo, Surface& target) {
  const int w = std::min(undo.ScaleWidth(), target.ScaleWidth());
  const int h = std::min(undo.ScaleHeight(), target.ScaleHeight());
  if (w <= 0 || h <= 0) return;
  QImage& a = undo.image();
  QImage& b = target.image();
  for (int y = 0; y < h; ++y) {
    auto* rowA = reinterpret_cast<QRgb*>(a.scanLine(y));
    auto* rowB = reinterpret_cast<QRgb*>(b.scanLine(y));
    std::swap_ranges(rowA, rowA + w, rowB);
  }
}

void frmMain::Undo_Click() {
  frmPaint* document = activeDocument();
  if (!document) return;
  Surface& target = document->SelectArea.Visible ? document->BufferSelected : document->Buffer;
  exchangeWithUndo(document->Undo, target);
  RefreshView(*document, document->Buffer, 0, 0, document->ZoomPercent);
}

}  // namespace pm
