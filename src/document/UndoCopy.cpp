#include "document/UndoCopy.h"

#include <QRgb>
#include <algorithm>
#include <cstring>

#include "platform/PixelStore.h"
#include "platform/Raster.h"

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

Surface& UndoCopy::surface() {
  return const_cast<Surface&>(static_cast<const UndoCopy*>(this)->surface());
}

const Surface& UndoCopy::surface() const {
  if (tiles_) {
    // Made whole where it is first needed; a store that cannot be had
    // leaves an empty copy, as a failed snapshot does.
    surface_.setPicture(tiles_->toImage());
    tiles_.reset();
  }
  return surface_;
}

QSize UndoCopy::size() const {
  if (tiles_) return tiles_->size();
  return surface_.image().size();
}

void UndoCopy::takeTiles(TileGrid tiles) { tiles_ = std::move(tiles); }

void UndoCopy::takeSurface(const Surface& source) {
  tiles_.reset();
  TakeUndoSnapshot(surface_, source);
}

}  // namespace pm
