#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace pm {

// Which buttons a message box offers, and which one the user pressed.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
  QString title;
  QString filter;          // Qt filter string, entries separated by ";;"
  int selectedFilter = 0;  // index into the filter entries
  QString directory;       // where the dialog starts
  QString fileName;        // the name it offers, if any
};

// What the user chose in a save dialog: the path and the index of the file
// type in the request's filter entries.
struct FileChoice {
  QString path;
  int filter = 0;
};

// Every message box and file dialog the program shows goes through this seam,
// so tests can script the answers instead of blocking on a modal window.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgAnswer messageBox(QWidget* parent, const QString& text, MsgButtons buttons,
                               MsgIcon icon, const QString& title) = 0;
  // The chosen path, or nothing when the user cancelled.
  virtual std::optional<QString> openFile(QWidget* parent, const FileDialogRequest& request) = 0;
  // The chosen path and file type, or nothing when the user cancelled. The
  // dialog does not ask before overwriting: the file written may have
  // another name than the one typed, so the caller asks about that one.
  virtual std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogRequest& request) = 0;
};

// The real dialogs, shown with Qt.
class QtDialogs final : public Dialogs {
 public:
  MsgAnswer messageBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                       const QString& title) override;
  std::optional<QString> openFile(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<FileChoice> saveFile(QWidget* parent, const FileDialogRequest& request) override;
};

}  // namespace pm
