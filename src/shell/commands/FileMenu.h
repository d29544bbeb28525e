#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace pm {

class WindowHost;

// The items of "&Archivo", by the names the program and its tests use.
struct FileMenu {
  QMenu* File = nullptr;
  QAction* NewImageItem = nullptr;
  QAction* Open = nullptr;
  QAction* Save = nullptr;
  QAction* SaveAs = nullptr;
  QAction* Close = nullptr;
  QAction* Quit = nullptr;  // closes the main window, asking about each changed image
};

// Builds the menu on the bar with its commands (src/shell/files).
void addFileMenu(QMenuBar& bar, WindowHost& main, FileMenu& items);

// Opening the menu: Save, Save As and Close look enabled only with a
// document (src/shell/commands/MenuLooks.h).
void FileDropDown(WindowHost& main, const FileMenu& items);

}  // namespace pm
