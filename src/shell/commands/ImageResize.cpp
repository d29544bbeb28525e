#include "shell/commands/ImageResize.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

#include "image/ImageSize.h"
#include "image/frmCanvasSize.h"
#include "image/frmSize.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// The canvas follows the image at the document's zoom, and the view repaints.
void showNewSize(frmPaint& document) {
  document.resizeCanvas();
  document.layoutPass();
  Document& model = document.model();
  model.RefreshView(model.Buffer);
}

}  // namespace

QSize imageSize(frmPaint& document) {
  const Surface& image = document.model().Buffer;
  return QSize(image.ScaleWidth(), image.ScaleHeight());
}

bool resizeImage(frmPaint& document, QSize size, bool smooth) {
  if (!stretchImage(document.model(), size, smooth)) return false;
  showNewSize(document);
  // The resize takes no undo copy: Undo goes back to the state before it.
  document.model().recordState(QCoreApplication::translate("History", "Imagen y Tamaño"), false);
  return true;
}

bool resizeCanvas(frmPaint& document, QSize size, Anchor anchor) {
  if (!extendCanvas(document.model(), size, anchor, document.backgroundColour())) return false;
  showNewSize(document);
  document.model().recordState(QCoreApplication::translate("History", "Tamaño del lienzo"));
  return true;
}

}  // namespace pm
