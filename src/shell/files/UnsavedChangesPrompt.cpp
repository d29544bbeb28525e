#include <QCoreApplication>

#include "platform/Dialogs.h"
#include "shell/files/BackgroundSave.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

bool UnsavedChangesPrompt(frmPaint& document) {
  // A save under way is finished first, with its progress shown: it may
  // leave nothing to ask about. Escape there calls the close off.
  if (saving(document) && waitForSaves(document) == SaveOutcome::Cancelled) return false;
  if (!document.model().Dirty) return true;
  WindowHost& main = document.main();
  Dialogs& dialogs = main.dialogs();
  const MsgAnswer answer = dialogs.messageBox(
      &main.mainWidget(),
      QCoreApplication::translate(
          "UnsavedChanges", "The image has been changed.\r\n\r\nDo you wish to save the changes?"),
      MsgButtons::YesNoCancel, MsgIcon::Warning,
      QCoreApplication::translate("UnsavedChanges", "The image has been changed"));
  // Cancel (or Escape) calls the close off: the image stays open and changed.
  if (answer == MsgAnswer::Cancel) return false;
  if (answer != MsgAnswer::Yes) return true;

  // A failed write leaves the changes unsaved just like a cancelled dialog;
  // the window waits for the file to be in place before it goes.
  const SaveOutcome outcome =
      saveDocument(document, QCoreApplication::translate("UnsavedChanges", "Save As..."))
          ? waitForSaves(document)
          : SaveOutcome::Failed;
  if (outcome == SaveOutcome::Cancelled) return false;
  if (outcome == SaveOutcome::Failed)
    return dialogs.messageBox(
               &main.mainWidget(),
               QCoreApplication::translate("UnsavedChanges", "Save failed.\r\n\r\nClose anyway?"),
               MsgButtons::YesNo, MsgIcon::Critical,
               QCoreApplication::translate("UnsavedChanges", "Save failed.")) == MsgAnswer::Yes;
  return true;
}

}  // namespace pm
