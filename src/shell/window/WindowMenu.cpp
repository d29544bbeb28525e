/*
 * Builds the window menu and keeps its list of open documents current. addWindowMenu() creates the
 * fixed items once and ties listDocuments() to aboutToShow, so the entries are remade just before
 * the menu appears. documentEntries remembers what was added, so the next opening removes exactly
 * that.
 */
#include "shell/window/WindowMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/commands/MenuItems.h"
#include "shell/view/WindowHost.h"
#include "shell/window/WindowArrangement.h"

namespace pm {

namespace {

void listDocuments(WindowHost& main, WindowMenu& items) {
  for (QAction* action : items.documentEntries) {
    items.Window->removeAction(action);
    action->deleteLater();
  }
  items.documentEntries.clear();
  QMdiArea& workspace = *main.workspace();
  const QList<QMdiSubWindow*> windows = workspace.subWindowList();
  if (windows.isEmpty()) return;
  // The separator is stored with the entries, so it is removed with them, and an empty workspace
  // shows none.
  items.documentEntries.append(items.Window->addSeparator());
  int number = 1;
  for (QMdiSubWindow* sub : windows) {
    // The document's own caption: the frame's carries the unsaved mark.
    const QString caption = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
    // The number goes in before the caption, so a "%1" inside a caption is left as it is. The
    // first entry starts with "&1", which makes the digit its access key.
    QAction* action = items.Window->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
    action->setCheckable(true);
    action->setChecked(sub == workspace.currentSubWindow());
    QObject::connect(action, &QAction::triggered, &workspace,
                     [&workspace, sub] { workspace.setActiveSubWindow(sub); });
    items.documentEntries.append(action);
  }
}

}  // namespace

void addWindowMenu(QMenuBar& bar, WindowHost& main, WindowMenu& items) {
  QMenu& menu =
      *(items.Window = bar.addMenu(QCoreApplication::translate("WindowMenu", "&Ventana")));
  items.ArrHorizontal =
      addMenuItem(menu, main, QCoreApplication::translate("WindowMenu", "Titulo &Horizontal"), {},
                  ArrHorizontal_Click);
  items.ArrVertival =
      addMenuItem(menu, main, QCoreApplication::translate("WindowMenu", "Titulo &Vertical"), {},
                  ArrVertival_Click);
  items.Cascade = addMenuItem(menu, main, QCoreApplication::translate("WindowMenu", "&Cascade"), {},
                              Cascade_Click);
  // main and items are captured by reference, so both must still exist whenever the menu opens.
  QObject::connect(&menu, &QMenu::aboutToShow, &menu,
                   [&main, &items] { listDocuments(main, items); });
}

}  // namespace pm
