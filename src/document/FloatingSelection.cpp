#include "document/FloatingSelection.h"

#include <QRegion>
#include <algorithm>
#include <cstring>
#include <utility>

#include "document/Document.h"
#include "platform/PixelStore.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"

namespace pm {

namespace {

// Whether the surface's pixel store has this size and is held by the surface
// alone, so writing into it copies nothing.
bool holdsStoreOfSize(const Surface& surface, QSize size) {
  return surface.image().size() == size && surface.image().isDetached();
}

}  // namespace

QPoint selectionOrigin(const Document& document) {
  return {roundToInt(document.BufferSelected.Left), roundToInt(document.BufferSelected.Top)};
}

QRect selectionRect(const Document& document) {
  const Surface& selection = document.BufferSelected;
  return {selectionOrigin(document), QSize(selection.ScaleWidth(), selection.ScaleHeight())};
}

bool outlineHoldsPixels(const Document& document, const QRectF& outline) {
  const double scale = 100 / document.ZoomPercent;
  return roundToInt(outline.width() * scale) >= 1 && roundToInt(outline.height() * scale) >= 1;
}

bool liftSelection(Document& document, const QRectF& outline, Colour background) {
  if (!outlineHoldsPixels(document, outline)) {
    dropSelection(document);
    return false;
  }
  const double scale = 100 / document.ZoomPercent;
  const QRect lifted(
      QPoint(roundToInt(outline.left() * scale), roundToInt(outline.top() * scale)),
      QSize(roundToInt(outline.width() * scale), roundToInt(outline.height() * scale)));
  Surface& selection = document.BufferSelected;
  Surface& back = document.SelectedBack;
  // The pixels go straight into a store of the right size (every pixel of
  // it is written, so nothing of an earlier selection survives): the one the
  // last selection left, where it fits and nobody else holds it (the
  // clipboard may), or a fresh one.
  QImage pixels = holdsStoreOfSize(selection, lifted.size())
                      ? std::exchange(selection.image(), QImage())
                      : allocatePixels(lifted.width(), lifted.height());
  if (pixels.isNull()) {
    dropSelection(document);
    return false;
  }
  const QImage& image = document.Buffer.image();
  if (!image.rect().contains(lifted)) pixels.fill(toQRgb(selection.BackColor()));
  const QRect inside = lifted & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    std::memcpy(pixels.scanLine(y - lifted.y()) + (inside.x() - lifted.x()) * 4,
                image.constScanLine(y) + inside.x() * 4, static_cast<size_t>(inside.width()) * 4);
  selection.setPicture(pixels);
  selection.Move(lifted.x(), lifted.y(), lifted.width(), lifted.height());
  selection.CurrentX = document.Buffer.CurrentX - selection.Left;
  selection.CurrentY = document.Buffer.CurrentY - selection.Top;

  // What lies under is all background colour: a store that fits is filled
  // once, a fresh one is filled as it is made.
  if (!holdsStoreOfSize(back, lifted.size())) back.setInnerSize(0, 0);
  back.setBackColor(background);
  back.Move(selection.Left, selection.Top, selection.Width(), selection.Height());

  const double k = document.ZoomPercent / 100;
  document.showOutline(
      QRectF(lifted.x() * k, lifted.y() * k, lifted.width() * k, lifted.height() * k));
  document.SelectionX = roundToInt(document.SelectArea.Left);
  document.SelectionY = roundToInt(document.SelectArea.Top);
  return true;
}

QRect restoreUnderSelection(Document& document) {
  const QRect under = selectionRect(document);
  BitBlt(document.Buffer, under.x(), under.y(), under.width(), under.height(),
         document.SelectedBack, 0, 0);
  return under & document.Buffer.image().rect();
}

void saveUnderSelection(Document& document) {
  const QRect under = selectionRect(document);
  BitBlt(document.SelectedBack, 0, 0, under.width(), under.height(), document.Buffer, under.x(),
         under.y());
}

void placeSelection(Document& document, double left, double top) {
  document.BufferSelected.Left = left;
  document.BufferSelected.Top = top;
  document.SelectedBack.Left = left;
  document.SelectedBack.Top = top;
}

namespace {

// Rewrites the record of what lies under the selection for a move by
// (dx, dy) image pixels: each row keeps what the old record holds of the new
// place and reads the rest from Buffer, which shows the image there. Rows go
// in the order that reads every old row before it is overwritten.
void shiftRecordUnder(QImage& record, const QImage& image, QPoint at, int dx, int dy) {
  const int w = record.width(), h = record.height();
  // Columns of the new record that the old one holds: [keepFrom, keepTo).
  const int keepFrom = std::clamp(-dx, 0, w), keepTo = std::clamp(w - dx, 0, w);
  const auto readImage = [&](QRgb* row, int y, int from, int to) {
    const int imageY = at.y() + y;
    if (imageY < 0 || imageY >= image.height()) return;
    from = std::max(from, -at.x());
    to = std::min(to, image.width() - at.x());
    if (from >= to) return;
    std::memcpy(row + from,
                reinterpret_cast<const QRgb*>(image.constScanLine(imageY)) + at.x() + from,
                static_cast<size_t>(to - from) * 4);
  };
  for (int n = 0; n < h; ++n) {
    const int y = dy >= 0 ? n : h - 1 - n;
    auto* row = reinterpret_cast<QRgb*>(record.scanLine(y));
    const int oldY = y + dy;
    if (oldY < 0 || oldY >= h || keepFrom >= keepTo) {
      readImage(row, y, 0, w);
      continue;
    }
    std::memmove(row + keepFrom,
                 reinterpret_cast<const QRgb*>(record.constScanLine(oldY)) + keepFrom + dx,
                 static_cast<size_t>(keepTo - keepFrom) * 4);
    readImage(row, y, 0, keepFrom);
    readImage(row, y, keepTo, w);
  }
}

}  // namespace

QRect moveSelection(Document& document, double left, double top) {
  const QRect from = selectionRect(document);
  placeSelection(document, left, top);
  const QRect to = selectionRect(document);
  if (to == from) return {};
  QImage& record = document.SelectedBack.image();
  const QRect imageRect = document.Buffer.image().rect();
  if (record.size() != from.size()) {
    // A record of another size cannot move along; fall back to the three steps.
    BitBlt(document.Buffer, from.x(), from.y(), from.width(), from.height(), document.SelectedBack,
           0, 0);
    saveUnderSelection(document);
    return (from | to) & imageRect;
  }
  for (const QRect& uncovered : QRegion(from & imageRect) - QRegion(to))
    BitBlt(document.Buffer, uncovered.x(), uncovered.y(), uncovered.width(), uncovered.height(),
           document.SelectedBack, uncovered.x() - from.x(), uncovered.y() - from.y());
  shiftRecordUnder(record, document.Buffer.image(), to.topLeft(), to.x() - from.x(),
                   to.y() - from.y());
  return (from | to) & imageRect;
}

void dropSelection(Document& document) { document.hideOutline(); }

}  // namespace pm
