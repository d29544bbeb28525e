// The document window as the tools see it, and as its document sees it:
// each request a tool makes of the program is answered here, from the main
// window's panels or this window's own widgets.

#include <QLabel>

#include "options/frmControls.h"
#include "overlay/RubberBand.h"
#include "platform/PictureBox.h"
#include "platform/ZoomBlocks.h"
#include "shell/view/CanvasView.h"
#include "shell/view/DocumentColours.h"
#include "shell/view/TextBox.h"
#include "shell/view/TextSurfaces.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

Colour frmPaint::foregroundColour() const { return main_.foregroundColour(); }

Colour frmPaint::backgroundColour() const { return main_.backgroundColour(); }

const AppState& frmPaint::settings() const { return main_.state(); }

OverlayCanvas& frmPaint::canvas() { return *PaintArea; }

void frmPaint::pickColour(Colour colour) {
  main_.SelColor[main_.GetSelectedColor()]->setBackColor(colour);
  main_.ApplyColors();
}

void frmPaint::previewColour(Colour k) {
  if (main_.ColorPick) main_.ColorPick->setBackColor(k);
  if (main_.lblRed) main_.lblRed->setText(QString::number(redOf(k)));
  if (main_.lblGreen) main_.lblGreen->setText(QString::number(greenOf(k)));
  if (main_.lblBlue) main_.lblBlue->setText(QString::number(blueOf(k)));
}

void frmPaint::showAngle(const QString& caption, Qt::Alignment alignment) {
  frmControls* controls = main_.controls();
  if (!controls || !controls->lblAngle) return;
  controls->lblAngle->setAlignment(alignment | Qt::AlignVCenter);
  controls->lblAngle->setText(caption);
}

void frmPaint::resizeCanvas() {
  const double z = model_.ZoomPercent;
  PaintArea->setOuterSize(canvasLength(model_.Buffer.ScaleWidth(), z) + 2,
                          canvasLength(model_.Buffer.ScaleHeight(), z) + 2);
}

MsgAnswer frmPaint::ask(const QString& text, MsgButtons buttons, MsgIcon icon,
                        const QString& title) {
  // The question is modal: a canvas still holding the mouse would keep the
  // pointer from its buttons.
  if (QWidget::mouseGrabber() == PaintArea) PaintArea->releaseMouse();
  return main_.dialogs().messageBox(&main_.mainWidget(), text, buttons, icon, title);
}

QString frmPaint::chosenFontName() const {
  return main_.controls() ? main_.controls()->chosenFontName() : QString();
}

void frmPaint::openTextBox(QPoint canvasPosition, const QString& fontName, double size,
                           Colour foreground, Colour background) {
  setTextFontName(*this, fontName);
  setTextSize(*this, size);
  colourTextSurfaces(*this, foreground, background);
  measureTextBox(*this);
  TextInput->move(canvasPosition);
  TextInput->show();
  TextInput->setFocus();
}

void frmPaint::pixelsChanged(const QRect& imagePixels) { PaintArea->updateImageArea(imagePixels); }

void frmPaint::outlineChanged(const ShapeOverlay& before) {
  repaintOverlay(*PaintArea, before, model_.SelectArea);
}

void frmPaint::imageResized() {
  resizeCanvas();
  layoutPass();
  RealignZoom(-1, -1);
}

void frmPaint::historyChanged() {
  showChangedMark();
  main_.historyChanged(this);
  // Every completed change records a state: the recovery file follows.
  main_.documentChanged(*this);
}

}  // namespace pm
