// "Apply Text" and "Cancel Text": the pending text of the active document's
// box goes into the image, or goes.

#include "shell/TextBox.h"
#include "shell/TextSurfaces.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/TextTool.h"

namespace pm {

void ApplyText(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (!document || document->TextInput->isHidden()) return;
  Document& model = document->model();
  printText(model, document->TextInput->pos(), document->TextInput->text());
  discardText(*document);
  RefreshView(model, model.Buffer, 0, 0, model.ZoomPercent);
  // The undo copy is the one the click that opened the box took.
  model.recordState(QStringLiteral("Texto"));
}

void CancelText(frmMain& main) {
  if (frmPaint* document = main.activeDocument()) discardText(*document);
}

}  // namespace pm
