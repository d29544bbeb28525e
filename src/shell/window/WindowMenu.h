#pragma once

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

namespace pm {

class WindowHost;

// The items of "&Ventana", by the names the program and its tests use, and
// the entries listing the open documents below them.
struct WindowMenu {
  QMenu* Window = nullptr;
  QAction* ArrHorizontal = nullptr;
  QAction* ArrVertival = nullptr;
  QAction* Cascade = nullptr;
  QList<QAction*> documentEntries;
};

// Builds the menu on the bar: the arrangements (src/shell/window/
// WindowArrangement.h), then one entry per open document, the active one
// checked, remade each time the menu opens.
void addWindowMenu(QMenuBar& bar, WindowHost& main, WindowMenu& items);

}  // namespace pm
