#include "shell/view/TextSurfaces.h"

#include <QFont>
#include <QLabel>
#include <QWidget>
#include <algorithm>

#include "platform/Rounding.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextBox.h"
#include "shell/view/frmPaint.h"

namespace pm {

QWidget* textBox(frmPaint& document) {
  return document.findChild<QWidget*>(QLatin1String(kTextBoxName));
}

QLabel* textMeasure(frmPaint& document) {
  return document.findChild<QLabel*>(QLatin1String(kTextMeasureName));
}

int textPixelSize(double points) { return fontPixelSize(points); }

QFont zoomedTextFont(const frmPaint& document) {
  const SurfaceFont& image = document.model().Buffer.font;
  QFont font(image.name);
  const double zoomStep = document.GetZoomFactor() / 100;
  font.setPixelSize(std::max(1, roundToInt(zoomStep * textPixelSize(image.size))));
  font.setBold(image.bold);
  font.setItalic(image.italic);
  // The box shows the pixels Apply will print; large zoomed glyphs also
  // draw several times faster without blending.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

void refontTextSurfaces(frmPaint& document) {
  const QFont font = zoomedTextFont(document);
  if (QWidget* box = textBox(document)) box->setFont(font);
  if (QLabel* measure = textMeasure(document)) measure->setFont(font);
  fitTextBox(document);
}

void fitTextBox(frmPaint& document) {
  QWidget* box = textBox(document);
  QLabel* measure = textMeasure(document);
  if (!box || !measure) return;
  measure->adjustSize();
  QSize size = measure->size();
  if (auto* typed = qobject_cast<TextBox*>(box))
    size.setHeight(std::max(size.height(), typed->linesHeight()));
  box->resize(size);
}

void measureTextBox(frmPaint& document) {
  document.lblTextSize->setText(document.TextInput->shownText() + QLatin1Char('M'));
  fitTextBox(document);
}

void discardText(frmPaint& document) {
  // A box hidden with the keyboard keeps it, unseen, and would take every
  // key that edits text (Ctrl+Z, Ctrl+Shift+Z, Ctrl+V, Del...) away from
  // the image: the canvas takes the keyboard back.
  const bool typing = document.window()->focusWidget() == document.TextInput;
  document.TextInput->hide();
  if (typing) document.PaintArea->setFocus();
  document.TextInput->clear();
  document.lblTextSize->setText(QStringLiteral("M"));
}

void setTextFontName(frmPaint& document, const QString& name) {
  document.model().Buffer.font.name = name;
  refontTextSurfaces(document);
}

void setTextSize(frmPaint& document, double points) {
  document.model().Buffer.font.size = points;
  refontTextSurfaces(document);
}

void setTextStyle(frmPaint& document, bool bold, bool italic) {
  document.model().Buffer.font.bold = bold;
  document.model().Buffer.font.italic = italic;
  refontTextSurfaces(document);
}

}  // namespace pm
