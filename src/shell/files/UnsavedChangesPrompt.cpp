#include "platform/Dialogs.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

bool UnsavedChangesPrompt(frmPaint& document) {
  if (!document.model().Dirty) return true;
  WindowHost& main = document.main();
  Dialogs& dialogs = main.dialogs();
  const MsgAnswer answer = dialogs.messageBox(
      &main.mainWidget(),
      QStringLiteral("The image has been changed.\r\n\r\nDo you wish to save the changes?"),
      MsgButtons::YesNoCancel, MsgIcon::Warning, QStringLiteral("The image has been changed"));
  // Cancel (or Escape) calls the close off: the image stays open and changed.
  if (answer == MsgAnswer::Cancel) return false;
  if (answer != MsgAnswer::Yes) return true;

  // A failed write leaves the changes unsaved just like a cancelled dialog.
  if (!saveDocument(document, QStringLiteral("Save As...")))
    return dialogs.messageBox(&main.mainWidget(),
                              QStringLiteral("Save failed.\r\n\r\nClose anyway?"),
                              MsgButtons::YesNo, MsgIcon::Critical,
                              QStringLiteral("Save failed.")) == MsgAnswer::Yes;
  document.SetDirtyFalse();
  return true;
}

}  // namespace pm
