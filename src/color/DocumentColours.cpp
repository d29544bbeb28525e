/*
 * Sets a new pen colour in the active document's buffer and, if its text box exists, in that box's
 * palette; without an active document nothing changes.
 */
#include "color/DocumentColours.h"

#include <QPalette>
#include <QWidget>

#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// The text tool's box belongs to the document under this object name.
constexpr char kTextBoxName[] = "TextInput";

}  // namespace

void colourActiveDocument(frmMain& main, Colour pen, std::optional<Colour> textBackground) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  document->Buffer.ForeColor = pen;

  auto* textBox = document->findChild<QWidget*>(QLatin1String(kTextBoxName));
  if (!textBox) return;
  QPalette palette = textBox->palette();
  const QColor ink = QColor::fromRgb(toQRgb(pen));
  palette.setColor(QPalette::Text, ink);
  palette.setColor(QPalette::WindowText, ink);
  // With no background given, the copied palette keeps the box's present Base and Window colours,
  // so only the ink changes.
  if (textBackground) {
    const QColor paper = QColor::fromRgb(toQRgb(*textBackground));
    palette.setColor(QPalette::Base, paper);
    palette.setColor(QPalette::Window, paper);
  }
  textBox->setPalette(palette);
}

}  // namespace pm
