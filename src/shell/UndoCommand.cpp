// The Undo command on the active document: the one-copy exchange where the
// copy matches, else a step back through the history (Document::undoCommand).

#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

void frmMain::Undo_Click() {
  if (frmPaint* document = activeDocument()) document->model().undoCommand();
}

}  // namespace pm
