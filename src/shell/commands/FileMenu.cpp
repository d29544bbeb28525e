/*
 * Builds the File menu and ties its items to the commands that create, open, save and close
 * pictures. The actions are stored in the caller's FileMenu, which FileDropDown later uses to grey
 * the ones that need a document.
 */
#include "shell/commands/FileMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "shell/commands/MenuItems.h"
#include "shell/commands/MenuLooks.h"
#include "shell/files/DocumentFiles.h"
#include "shell/files/RecentPictures.h"
#include "shell/view/WindowHost.h"

namespace pm {

void addFileMenu(QMenuBar& bar, WindowHost& main, FileMenu& items) {
  QMenu& menu = *(items.File = bar.addMenu(QCoreApplication::translate("FileMenu", "&Archivo")));
  // NewImage is a member of the window, so a lambda adapts it to the form addMenuItem takes.
  items.NewImageItem = addMenuItem(menu, main, QCoreApplication::translate("FileMenu", "&Nuevo..."),
                                   QKeySequence(QStringLiteral("Ctrl+N")),
                                   [](WindowHost& window) { window.NewImage(); });
  items.Open = addMenuItem(menu, main, QCoreApplication::translate("FileMenu", "&Abrir ..."),
                           QKeySequence(QStringLiteral("Ctrl+O")), Open_Click);
  addRecentPicturesMenu(main, menu);
  menu.addSeparator();
  items.Save = addMenuItem(menu, main, QCoreApplication::translate("FileMenu", "&Guardar ..."),
                           QKeySequence(QStringLiteral("Ctrl+S")), Save_Click);
  items.SaveAs =
      addMenuItem(menu, main, QCoreApplication::translate("FileMenu", "Guardar como ..."),
                  QKeySequence(QStringLiteral("Ctrl+D")), SaveAs_Click);
  menu.addSeparator();
  items.Close = addMenuItem(menu, main, QCoreApplication::translate("FileMenu", "&Cerrar Foto"),
                            QKeySequence(QStringLiteral("Ctrl+W")), Close_Click);
  menu.addSeparator();
  // Closing the main widget sends it a close event, which can be refused, so choosing this item
  // need not end the program.
  items.Quit = addMenuItem(menu, main, QCoreApplication::translate("FileMenu", "&Salir"),
                           QKeySequence(QStringLiteral("Ctrl+Q")),
                           [](WindowHost& window) { window.mainWidget().close(); });
  // The list must match the items FileDropDown disables, or one greyed with the menu could stay
  // disabled after it closes, and its shortcut with it. Both captured references must outlive the
  // menu.
  greyWhileShown(menu, [&main, &items] { FileDropDown(main, items); },
                 {items.Save, items.SaveAs, items.Close});
}

void FileDropDown(WindowHost& main, const FileMenu& items) {
  const bool open = main.activeDocument() != nullptr;
  for (QAction* action : {items.Save, items.SaveAs, items.Close}) action->setEnabled(open);
}

}  // namespace pm
