#include "shell/ImageResize.h"

#include <QPointer>
#include <memory>

#include "image/ImageSize.h"
#include "image/frmCanvasSize.h"
#include "image/frmSize.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// The canvas follows the image at the document's zoom, and the view repaints.
void showNewSize(frmPaint& document) {
  document.resizeCanvas();
  document.layoutPass();
  Document& model = document.model();
  model.RefreshView(model.Buffer);
}

// The image's inner size, which the size dialogs start from.
QSize imageSize(frmPaint& document) {
  const Surface& image = document.model().Buffer;
  return QSize(image.ScaleWidth(), image.ScaleHeight());
}

}  // namespace

bool resizeImage(frmPaint& document, QSize size, bool smooth) {
  if (!stretchImage(document.model(), size, smooth)) return false;
  showNewSize(document);
  // The resize takes no undo copy: Undo goes back to the state before it.
  document.model().recordState(QStringLiteral("Imagen y Tamaño"), false);
  return true;
}

bool resizeCanvas(frmPaint& document, QSize size, Anchor anchor) {
  if (!extendCanvas(document.model(), size, anchor, document.backgroundColour())) return false;
  showNewSize(document);
  document.model().recordState(QStringLiteral("Tamaño del lienzo"));
  return true;
}

// Opening the dialog (Imagen > "&Imagen y Tamaño"). The item has no shortcut,
// but nothing happens without an image to resize. A document window gone
// meanwhile leaves nothing to resize.
void frmMain::ImageSize_Click() {
  frmPaint* document = activeDocument();
  if (!document) return;
  if (!frmSize_) frmSize_ = std::make_unique<frmSize>(*this);
  beginModal();
  frmSize_->open(imageSize(*document),
                 [document = QPointer<frmPaint>(document)](QSize size, bool smooth) {
                   return !document || resizeImage(*document, size, smooth);
                 });
}

// Imagen > "Tamaño del &lienzo...": nothing happens without an image.
void frmMain::CanvasSize_Click() {
  frmPaint* document = activeDocument();
  if (!document) return;
  if (!frmCanvasSize_) frmCanvasSize_ = std::make_unique<frmCanvasSize>(*this);
  beginModal();
  frmCanvasSize_->open(imageSize(*document),
                       [document = QPointer<frmPaint>(document)](QSize size, Anchor anchor) {
                         return !document || resizeCanvas(*document, size, anchor);
                       });
}

}  // namespace pm
