/*
 * Turns the program's own message and file requests into modal Qt dialogs, and turns what the user
 * did back into the program's types. Small helpers map the button and icon enums to Qt's, and both
 * file dialogs share one that finds the filter entry to preselect. Nothing is kept between calls,
 * so a request has to carry all that its dialog needs.
 */
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace pm {

namespace {

QMessageBox::StandardButtons standardButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::Ok:
      return QMessageBox::Ok;
    case MsgButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // Reached only by a value outside the enum. With no default label in the switch, a compiler can
  // warn when a new enumerator has no case.
  return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None:
      return QMessageBox::NoIcon;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Picks the filter entry the request names as the selected one.
QString selectedFilterText(const FileDialogRequest& request) {
  const QStringList entries = request.filter.split(QStringLiteral(";;"));
  // With the filter "PNG (*.png);;All (*)", index 1 gives "All (*)", while 2 or -1 gives an empty
  // string, which names no entry to preselect.
  if (request.selectedFilter >= 0 && request.selectedFilter < entries.size())
    return entries.at(request.selectedFilter);
  return {};
}

}  // namespace

MsgAnswer QtDialogs::messageBox(QWidget* parent, const QString& text, MsgButtons buttons,
                                MsgIcon icon, const QString& title) {
  QMessageBox box(messageIcon(icon), title, text, standardButtons(buttons), parent);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MsgAnswer::Yes;
    case QMessageBox::No:
      return MsgAnswer::No;
    case QMessageBox::Cancel:
      return MsgAnswer::Cancel;
    default:
      return MsgAnswer::Ok;
  }
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const FileDialogRequest& request) {
  QString selected = selectedFilterText(request);
  const QString path = QFileDialog::getOpenFileName(parent, request.title, request.directory,
                                                    request.filter, &selected);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<FileChoice> QtDialogs::saveFile(QWidget* parent, const FileDialogRequest& request) {
  QString selected = selectedFilterText(request);
  // filePath() returns an absolute fileName unchanged, so the directory counts only for a relative
  // one.
  const QString start = request.fileName.isEmpty()
                            ? request.directory
                            : QDir(request.directory).filePath(request.fileName);
  const QString path = QFileDialog::getSaveFileName(parent, request.title, start, request.filter,
                                                    &selected, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  // Qt leaves the text of the user's filter in `selected`, and its position in the list becomes
  // the index. Of two identical entries the first is reported. Text that matches no entry gives
  // -1, and the request's own index is handed back unchecked.
  const qsizetype chosen = request.filter.split(QStringLiteral(";;")).indexOf(selected);
  return FileChoice{path, chosen >= 0 ? static_cast<int>(chosen) : request.selectedFilter};
}

}  // namespace pm
