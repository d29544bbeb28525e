#pragma once

#include "platform/Dialogs.h"

namespace pm {

class WindowHost;

// The message boxes and file dialogs as the main window shows them: once one
// is answered, the keyboard goes back to the window it was opened over (over
// the main window, to the document the user works in), so every key and
// shortcut works at once. Left to the window system, the focus may go
// nowhere (no window manager) or stay with the main window's frame, and the
// keys would be dead until a click.
class FocusReturningDialogs final : public Dialogs {
 public:
  FocusReturningDialogs(Dialogs& shown, WindowHost& main) : shown_(shown), main_(main) {}

  MsgAnswer messageBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                       const QString& title) override;
  std::optional<QString> openFile(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogRequest& request) override;

 private:
  void giveFocusBack(QWidget* parent);

  Dialogs& shown_;
  WindowHost& main_;
};

}  // namespace pm
