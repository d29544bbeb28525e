// "Apply Text": the text box's pending text goes into the image.

#include "shell/view/TextCommands.h"

#include <QCoreApplication>

#include "shell/view/TextBox.h"
#include "shell/view/TextSurfaces.h"
#include "shell/view/frmPaint.h"
#include "tools/TextTool.h"

namespace pm {

void applyPendingText(frmPaint& document) {
  if (document.TextInput->isHidden()) return;
  Document& model = document.model();
  printText(model, document.TextInput->pos(), document.TextInput->text());
  discardText(document);
  RefreshView(model, model.Buffer, 0, 0, model.ZoomPercent);
  // The undo copy is the one the click that opened the box took.
  model.recordState(QCoreApplication::translate("History", "Texto"));
}

}  // namespace pm
