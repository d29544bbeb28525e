/*
 * Adds the step back, step forward and History items to the Edit menu and keeps their enabled
 * state in line with the active document. The steps themselves are done by the document's model; a
 * step that succeeds is followed by an update of the zoom label.
 */
#include "shell/commands/HistoryCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "shell/commands/EditCommands.h"
#include "shell/commands/HistoryWindow.h"
#include "shell/commands/MenuItems.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// A state of another size changes the canvas; the zoom label follows it.
void afterStep(WindowHost& main, frmPaint& document) {
  main.showZoom(document.model().ZoomPercent);
}

}  // namespace

void StepBack_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  // The call in the condition does the step; the label is left alone when it reports that none was
  // made.
  if (document && document->model().stepBack()) afterStep(main, *document);
}

void StepForward_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (document && document->model().stepForward()) afterStep(main, *document);
}

void updateHistoryCommands(WindowHost& main, const EditMenu& items) {
  const frmPaint* document = main.activeDocument();
  // The document is tested first, so the model is not reached through a null pointer.
  items.StepBack->setEnabled(document && document->model().canStepBack());
  items.StepForward->setEnabled(document && document->model().canStepForward());
  // The History window needs only a document, not a state to step to.
  items.HistoryItem->setEnabled(document != nullptr);
}

void addHistoryItems(QMenu& menu, WindowHost& main, EditMenu& items) {
  items.StepBack =
      addMenuItem(menu, main, QCoreApplication::translate("HistoryMenu", "Paso &atrás"),
                  QKeySequence(QStringLiteral("Ctrl+Alt+Z")), StepBack_Click);
  items.StepForward =
      addMenuItem(menu, main, QCoreApplication::translate("HistoryMenu", "Paso ade&lante"),
                  QKeySequence(QStringLiteral("Ctrl+Shift+Z")), StepForward_Click);
  items.HistoryItem =
      addMenuItem(menu, main, QCoreApplication::translate("HistoryMenu", "&Historial..."),
                  QKeySequence(QStringLiteral("Ctrl+H")),
                  [](WindowHost& window) { window.openHistoryWindow(); });
  // Each document has its own history, so activating another window counts as a change of history.
  // The main widget is the connection's context, which ends the connection when that widget is
  // destroyed.
  QObject::connect(main.workspace(), &QMdiArea::subWindowActivated, &main.mainWidget(),
                   [&main] { main.historyChanged(); });
  // Sets the first look of the items without waiting for a signal; all three must exist by now, as
  // they are used unchecked.
  updateHistoryCommands(main, items);
}

}  // namespace pm
