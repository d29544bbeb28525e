#pragma once

#include <QString>
#include <deque>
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

  MsgAnswer messageBox(QWidget*, const QString& text, MsgButtons buttons, MsgIcon icon,
                       const QString& title) override {
    messages.push_back({text, buttons, icon, title});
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
  std::optional<QString> nextFile(bool save, const FileDialogRequest& request) {
    fileRequests.push_back({save, request});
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
