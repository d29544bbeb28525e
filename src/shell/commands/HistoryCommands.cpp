#include "shell/commands/HistoryCommands.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/commands/HistoryWindow.h"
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
  if (document && document->model().stepBack()) afterStep(main, *document);
}

void StepForward_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (document && document->model().stepForward()) afterStep(main, *document);
}

void updateHistoryCommands(WindowHost& main) {
  const frmPaint* document = main.activeDocument();
  main.StepBack->setEnabled(document && document->model().canStepBack());
  main.StepForward->setEnabled(document && document->model().canStepForward());
  main.HistoryItem->setEnabled(document != nullptr);
}

void connectHistoryCommands(WindowHost& main) {
  QObject::connect(main.StepBack, &QAction::triggered, &main.mainWidget(),
                   [&main] { StepBack_Click(main); });
  QObject::connect(main.StepForward, &QAction::triggered, &main.mainWidget(),
                   [&main] { StepForward_Click(main); });
  QObject::connect(main.HistoryItem, &QAction::triggered, &main.mainWidget(),
                   [&main] { main.openHistoryWindow(); });
  QObject::connect(main.workspace(), &QMdiArea::subWindowActivated, &main.mainWidget(),
                   [&main] { main.historyChanged(); });
  updateHistoryCommands(main);
}

}  // namespace pm
