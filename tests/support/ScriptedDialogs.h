#pragma once

#include <QApplication>
#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Dialogs.h"

namespace pm::test {

// Dialogs that answer from a script and remember what was asked, so tests
// never block on a modal window.
class ScriptedDialogs final : public Dialogs {
 public:
  struct Message {
    QString text;
    MsgButtons buttons;
    MsgIcon icon;
    QString title;
  };
  struct FileRequest {
    bool save;
    FileDialogRequest request;
  };

  std::deque<MsgAnswer> answers;             // popped per message box; Ok when empty
  std::deque<std::optional<QString>> files;  // popped per file dialog; cancel when empty
  std::deque<int> saveTypes;  // filter entry chosen, popped per save; the preselected when empty
  std::vector<Message> messages;
  std::vector<FileRequest> fileRequests;
  // When set, each dialog is a window while it is answered, as a real one
  // is: it takes the activation and the keyboard focus from the window it
  // opens over, receives whatever keys this types into it, and leaves the
  // focus where the platform puts it when it goes.
  std::function<void(QWidget& dialog)> whileShown;

  MsgAnswer messageBox(QWidget*, const QString& text, MsgButtons buttons, MsgIcon icon,
                       const QString& title) override {
    messages.push_back({text, buttons, icon, title});
    showWindow();
    if (answers.empty()) return MsgAnswer::Ok;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<QString> openFile(QWidget*, const FileDialogRequest& request) override {
    return nextFile(false, request);
  }
  std::optional<FileChoice> saveFile(QWidget*, const FileDialogRequest& request) override {
    const std::optional<QString> path = nextFile(true, request);
    if (!path) return std::nullopt;
    int filter = request.selectedFilter;
    if (!saveTypes.empty()) {
      filter = saveTypes.front();
      saveTypes.pop_front();
    }
    return FileChoice{*path, filter};
  }

 private:
  void showWindow() {
    if (!whileShown) return;
    QDialog window;
    window.setModal(true);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
    whileShown(window);
    window.hide();
    QApplication::processEvents();
  }

  std::optional<QString> nextFile(bool save, const FileDialogRequest& request) {
    fileRequests.push_back({save, request});
    showWindow();
    if (files.empty() || !files.front()) {
      if (!files.empty()) files.pop_front();
      return std::nullopt;
    }
    const QString path = *files.front();
    files.pop_front();
    return path;
  }
};

}  // namespace pm::test
