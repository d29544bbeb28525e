/*
 * Keeps one folder in the user's INI settings file; the two functions share nothing in memory, so
 * each call opens the settings anew.
 */
#include "shell/files/LastDialogFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/ProgramFiles.h"

namespace pm {

namespace {
const QString kKey = QStringLiteral("LastDialogFolder");
}

QString lastDialogFolder() {
  const QString folder = QSettings(userSettingsFile(), QSettings::IniFormat).value(kKey).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) return folder;
  return QDir::currentPath();
}

void rememberDialogFolder(const QString& chosenPath) {
  if (chosenPath.isEmpty()) return;
  // Just the folder is kept: /a/b.png is stored as /a.
  QSettings(userSettingsFile(), QSettings::IniFormat)
      .setValue(kKey, QFileInfo(chosenPath).absolutePath());
}

}  // namespace pm
