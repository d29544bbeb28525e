// The Undo command on the active document.

#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

void frmMain::Undo_Click() {
  if (frmPaint* document = activeDocument()) document->model().exchangeUndo();
}

}  // namespace pm
