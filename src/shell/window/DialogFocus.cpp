#include "shell/window/DialogFocus.h"

#include <QPointer>
#include <QWidget>

#include "shell/view/WindowHost.h"

namespace pm {

MsgAnswer FocusReturningDialogs::messageBox(QWidget* parent, const QString& text,
                                            MsgButtons buttons, MsgIcon icon,
                                            const QString& title) {
  QPointer<QWidget> owner = parent;
  const MsgAnswer answer = shown_.messageBox(parent, text, buttons, icon, title);
  giveFocusBack(owner);
  return answer;
}

std::optional<QString> FocusReturningDialogs::openFile(QWidget* parent,
                                                       const FileDialogRequest& request) {
  QPointer<QWidget> owner = parent;
  auto path = shown_.openFile(parent, request);
  giveFocusBack(owner);
  return path;
}

std::optional<FileChoice> FocusReturningDialogs::saveFile(QWidget* parent,
                                                          const FileDialogRequest& request) {
  QPointer<QWidget> owner = parent;
  auto choice = shown_.saveFile(parent, request);
  giveFocusBack(owner);
  return choice;
}

void FocusReturningDialogs::giveFocusBack(QWidget* parent) {
  // A box over one of the program's own dialogs (the new-image dialog's
  // warning) gives the keys back to that dialog, which keeps its own focus.
  QWidget* window = parent ? parent->window() : nullptr;
  if (window && window != &main_.mainWidget()) {
    window->activateWindow();
    return;
  }
  main_.takeFocusBack();
}

}  // namespace pm
