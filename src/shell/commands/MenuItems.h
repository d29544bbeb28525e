#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace pm {

class WindowHost;

// What choosing a menu item does, given the main window.
using MenuCommand = std::function<void(WindowHost& main)>;

// Adds an item to a menu: its caption, its key where it has one, and its
// command. Each menu's room builds its items with this, so a new item is one
// line in that room. Returns the item for the room's drop-down looks.
QAction* addMenuItem(QMenu& menu, WindowHost& main, const QString& caption, const QKeySequence& key,
                     MenuCommand command);

}  // namespace pm
