#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>

#include "platform/Dialogs.h"
#include "shell/files/DialogAPI.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

// The open dialog starts in the active picture's folder, where the next
// picture is most likely to be.
void Open_Click(WindowHost& main) {
  const frmPaint* active = main.activeDocument();
  const QString folder = active && !active->model().path().isEmpty()
                             ? QFileInfo(active->model().path()).absolutePath()
                             : QString();
  const QString path = ShowOpenDialog(main.dialogs(), &main.mainWidget(),
                                      QCoreApplication::translate("FileMenu", "Open..."),
                                      PictureFilter(), QString(), folder);
  if (path.isEmpty() || path.startsWith(QLatin1Char(' '))) return;
  openPictureDocument(main, path);
}

void Save_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  // A picture of a kind the program does not write goes through Save As.
  const QString title = document->model().path().isEmpty()
                            ? QStringLiteral("...")
                            : QCoreApplication::translate("FileMenu", "Guardar como...");
  // The change mark clears when the file is in place (BackgroundSave.h).
  saveDocument(*document, title);
}

void SaveAs_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  saveDocumentThroughDialog(*document, QCoreApplication::translate("FileMenu", "Guardar como..."));
}

// The window's close handling asks about unsaved changes and may refuse.
void Close_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  if (QWidget* frame = document->frameWindow())
    frame->close();
  else
    document->close();
}

void leaveCtrlWToCloseCommand(QMdiSubWindow& frame) {
  QMenu* menu = frame.systemMenu();
  if (!menu) return;
  const QKeySequence ctrlW(QStringLiteral("Ctrl+W"));
  for (QAction* action : menu->actions()) {
    QList<QKeySequence> keys = action->shortcuts();
    if (keys.removeAll(ctrlW) > 0) action->setShortcuts(keys);
  }
}

}  // namespace pm
