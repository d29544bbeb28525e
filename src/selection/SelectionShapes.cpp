#include "selection/SelectionShapes.h"

#include <algorithm>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "platform/Rounding.h"
#include "platform/ShapeMasks.h"
#include "tools/AppState.h"

namespace pm {

namespace {

QImage fullMask(QSize size) {
  QImage mask(size, QImage::Format_Grayscale8);
  if (!mask.isNull()) mask.fill(255);
  return mask;
}

// The floating selection's shape on the image: its box and its mask (a
// rectangle's whole box).
QImage selectionMask(const Document& document, QRect& box) {
  box = selectionRect(document);
  return document.SelectionMask.isNull() ? fullMask(box.size()) : document.SelectionMask;
}

// A shape on the image replaces the selection.
void liftShape(Document& document, QRect box, QImage mask, Colour background) {
  dropSelection(document);
  if (mask.isNull()) return;
  // The image's part of it: a selection may reach past the image's edges.
  const QRect inside = box & document.Buffer.image().rect();
  if (inside != box) {
    mask = mask.copy(inside.translated(-box.topLeft()));
    box = inside;
    mask = trimmedMask(mask, box);
    if (mask.isNull()) return;
  }
  // A shape that fills its box is a rectangle, and floats as one.
  bool whole = true;
  for (int y = 0; y < mask.height() && whole; ++y) {
    const uchar* row = mask.constScanLine(y);
    whole = std::all_of(row, row + mask.width(), [](uchar m) { return m != 0; });
  }
  liftShapedSelection(document, box, whole ? QImage() : mask, background);
}

}  // namespace

int wandTolerance(const AppState& settings) {
  return std::clamp(roundToInt(settings.SelectorValue[kWandToleranceSelector].Value), 0, 255);
}

void combineWithSelection(Document& document, const QRect& box, const QImage& mask, bool add,
                          Colour background) {
  if (!document.floating()) {
    if (add) liftShape(document, box, mask.isNull() ? fullMask(box.size()) : mask, background);
    return;
  }
  QRect oldBox;
  const QImage old = selectionMask(document, oldBox);
  QRect combinedBox;
  const QImage combined =
      combinedMask(old, oldBox, mask.isNull() ? fullMask(box.size()) : mask, box, add, combinedBox);
  liftShape(document, combinedBox, combined, background);
}

void invertSelection(Document& document, Colour background) {
  const QRect image = document.Buffer.image().rect();
  if (image.isEmpty()) return;
  if (!document.floating()) {
    liftShape(document, image, fullMask(image.size()), background);
    return;
  }
  QRect oldBox;
  const QImage old = selectionMask(document, oldBox);
  QRect combinedBox;
  const QImage inverted =
      combinedMask(fullMask(image.size()), image, old, oldBox, false, combinedBox);
  liftShape(document, combinedBox, inverted, background);
}

}  // namespace pm
