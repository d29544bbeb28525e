/*
 * Creates a menu action and ties its trigger to a command.
 */
#include "shell/commands/MenuItems.h"

#include <QAction>
#include <QMenu>
#include <utility>

#include "shell/view/WindowHost.h"

namespace pm {

QAction* addMenuItem(QMenu& menu, WindowHost& main, const QString& caption, const QKeySequence& key,
                     MenuCommand command) {
  QAction* item = menu.addAction(caption);
  if (!key.isEmpty()) item->setShortcut(key);
  // The main widget is the connection's context, so Qt drops the connection when that widget is
  // destroyed.
  QObject::connect(item, &QAction::triggered, &main.mainWidget(),
                   [&main, command = std::move(command)] { command(main); });
  return item;
}

}  // namespace pm
