/*
 * Stores the pen colour in the document's Buffer first, so it changes even with no text box, then
 * recolours a copy of the box's palette and sets it back whole.
 */
#include "shell/view/DocumentColours.h"

#include <QPalette>
#include <QWidget>

#include "shell/view/TextSurfaces.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

void colourTextSurfaces(frmPaint& document, Colour pen, std::optional<Colour> textBackground) {
  document.model().Buffer.ForeColor = pen;

  QWidget* box = textBox(document);
  if (!box) return;
  QPalette palette = box->palette();
  const QColor ink = QColor::fromRgb(toQRgb(pen));
  palette.setColor(QPalette::Text, ink);
  palette.setColor(QPalette::WindowText, ink);
  // With no background given, the copied palette keeps its paper roles and only the ink changes.
  if (textBackground) {
    const QColor paper = QColor::fromRgb(toQRgb(*textBackground));
    palette.setColor(QPalette::Base, paper);
    palette.setColor(QPalette::Window, paper);
  }
  box->setPalette(palette);
}

}  // namespace pm
