/*
 * Steps the active document back and forward through its recorded states and keeps the menu items
 * and the history window in line with it. A switch of document window arrives at historyChanged,
 * which refreshes the items first and then the history window, if one has been made.
 */
#include "shell/HistoryCommands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/HistoryWindow.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// A state of another size changes the canvas; the zoom label follows it.
void afterStep(frmMain& main, frmPaint& document) { main.showZoom(document.model().ZoomPercent); }

}  // namespace

void StepBack_Click(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (document && document->model().stepBack()) afterStep(main, *document);
}

void StepForward_Click(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (document && document->model().stepForward()) afterStep(main, *document);
}

void updateHistoryCommands(frmMain& main) {
  const frmPaint* document = main.activeDocument();
  main.StepBack->setEnabled(document && document->model().canStepBack());
  main.StepForward->setEnabled(document && document->model().canStepForward());
  main.HistoryItem->setEnabled(document != nullptr);
}

void connectHistoryCommands(frmMain& main) {
  QObject::connect(main.StepBack, &QAction::triggered, &main, [&main] { StepBack_Click(main); });
  QObject::connect(main.StepForward, &QAction::triggered, &main,
                   [&main] { StepForward_Click(main); });
  QObject::connect(main.HistoryItem, &QAction::triggered, &main,
                   [&main] { main.openHistoryWindow(); });
  QObject::connect(main.workspace(), &QMdiArea::subWindowActivated, &main,
                   [&main] { main.historyChanged(); });
  // Sets the items' state now, without waiting for the first window activation.
  updateHistoryCommands(main);
}

HistoryWindow* frmMain::historyWindow() const { return historyWindow_; }

void frmMain::openHistoryWindow() {
  if (!activeDocument()) return;
  // Made on first use; while historyWindow_ is set, later calls show the same window again.
  if (!historyWindow_) historyWindow_ = new HistoryWindow(*this);
  historyWindow_->showBeside();
}

void frmMain::historyChanged(frmPaint* document) {
  // A change in a background document is ignored, because the items and the window follow the
  // active one; a null document means refresh regardless.
  if (document && document != activeDocument()) return;
  updateHistoryCommands(*this);
  if (historyWindow_) historyWindow_->showDocument(activeDocument());
}

}  // namespace pm
