// The main window's requests to the active document's text box: "Apply
// Text" and "Cancel Text" (its pending text goes into the image, or goes),
// and the font, style and size chosen in the text tool's option bar.

#include "shell/TextBox.h"
#include "shell/TextSurfaces.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/TextTool.h"

namespace pm {

void frmMain::applyText() {
  frmPaint* document = activeDocument();
  if (!document || document->TextInput->isHidden()) return;
  Document& model = document->model();
  printText(model, document->TextInput->pos(), document->TextInput->text());
  discardText(*document);
  RefreshView(model, model.Buffer, 0, 0, model.ZoomPercent);
  // The undo copy is the one the click that opened the box took.
  model.recordState(QStringLiteral("Texto"));
}

void frmMain::cancelText() {
  if (frmPaint* document = activeDocument()) discardText(*document);
}

void frmMain::setTextFontName(const QString& name) {
  if (frmPaint* document = activeDocument()) pm::setTextFontName(*document, name);
}

void frmMain::setTextStyle(bool bold, bool italic) {
  if (frmPaint* document = activeDocument()) pm::setTextStyle(*document, bold, italic);
}

void frmMain::setTextSize(double points) {
  if (frmPaint* document = activeDocument()) pm::setTextSize(*document, points);
}

}  // namespace pm
