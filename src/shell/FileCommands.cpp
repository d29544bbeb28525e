/*
 * Carries out the File menu's commands on the active document window and hooks them to their menu
 * items. Save and Save As share the same steps: find a target path, write the image, and clear the
 * changed mark only after the write has succeeded. Opening hands the chosen path to
 * openPictureDocument, and closing goes through the window's own close handling.
 */
#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

#include "platform/Dialogs.h"
#include "shell/DialogAPI.h"
#include "shell/DocumentFiles.h"
#include "shell/SaveTypes.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

void Open_Click(frmMain& main) {
  const QString path =
      ShowOpenDialog(main.dialogs(), &main, QStringLiteral("Open..."), PictureFilter(), QString());
  // No initial name is given, so a cancel comes back as 1024 blanks and shows in the first
  // character.
  if (path.isEmpty() || path.startsWith(QLatin1Char(' '))) return;
  openPictureDocument(main, path);
}

void Save_Click(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  if (!document->model().Buffer.Tag.isEmpty()) {
    // A document that has a path is written there without asking; a failed write returns early, so
    // the document still counts as changed.
    if (!writeDocument(*document, document->model().Buffer.Tag)) return;
  } else {
    const auto target = askSaveTarget(main.dialogs(), &main, QStringLiteral("..."));
    if (!target || !saveDocumentAs(*document, target->path, target->type)) return;
  }
  document->SetDirtyFalse();
}

void SaveAs_Click(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  const auto target = askSaveTarget(main.dialogs(), &main, QStringLiteral("Guardar como..."));
  if (!target || !saveDocumentAs(*document, target->path, target->type)) return;
  document->SetDirtyFalse();
}

// The window's close handling asks about unsaved changes and may refuse.
void Close_Click(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  if (QWidget* frame = document->frameWindow())
    frame->close();
  else
    document->close();
}

void connectFileCommands(frmMain& main) {
  QObject::connect(main.Open, &QAction::triggered, &main, [&main] { Open_Click(main); });
  QObject::connect(main.Save, &QAction::triggered, &main, [&main] { Save_Click(main); });
  QObject::connect(main.SaveAs, &QAction::triggered, &main, [&main] { SaveAs_Click(main); });
  QObject::connect(main.Close, &QAction::triggered, &main, [&main] { Close_Click(main); });
  QObject::connect(main.Quit, &QAction::triggered, &main, [&main] { main.close(); });
}

void leaveCtrlWToCloseCommand(QMdiSubWindow& frame) {
  QMenu* menu = frame.systemMenu();
  if (!menu) return;
  const QKeySequence ctrlW(QStringLiteral("Ctrl+W"));
  for (QAction* action : menu->actions()) {
    QList<QKeySequence> keys = action->shortcuts();
    // removeAll returns how many it took out, so an action without Ctrl+W is left alone; a list of
    // Ctrl+F4 and Ctrl+W becomes Ctrl+F4.
    if (keys.removeAll(ctrlW) > 0) action->setShortcuts(keys);
  }
}

}  // namespace pm
