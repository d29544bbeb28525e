/*
 * Ties the greying of a menu's items to its show and hide signals.
 */
#include "shell/commands/MenuLooks.h"

#include <QAction>
#include <QMenu>
#include <utility>

namespace pm {

void greyWhileShown(QMenu& menu, std::function<void()> dropDown, QList<QAction*> items) {
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, std::move(dropDown));
  // Qt does not fire a disabled action's shortcut, hence the enabling on close.
  QObject::connect(&menu, &QMenu::aboutToHide, &menu, [items = std::move(items)] {
    for (QAction* item : items) item->setEnabled(true);
  });
}

}  // namespace pm
