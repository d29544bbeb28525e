/*
 * Joins one program folder name to Qt's standard locations to find the user's files and installed
 * data; it only builds and tests paths, so no folder is created here.
 */
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef PM_DATA_FROM_BIN
// Relative to the program's folder, and a string literal because QStringLiteral takes nothing
// else.
#define PM_DATA_FROM_BIN "../share/paint-morvane"
#endif

namespace pm {

namespace {
const QString kProgramFolderName = QStringLiteral("paint-morvane");
}

QString userConfigFolder() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(kProgramFolderName);
}

QString userSettingsFile() {
  return QDir(userConfigFolder()).filePath(QStringLiteral("paint-morvane.conf"));
}

QString installedDataFile(const QString& programFolder, const QString& name) {
  const QString beside =
      QDir(QDir(programFolder).filePath(QStringLiteral(PM_DATA_FROM_BIN))).filePath(name);
  // Cleaning folds the "..": from /opt/x/bin the result lies under /opt/x/share/paint-morvane.
  if (QFileInfo(beside).isFile()) return QDir::cleanPath(beside);
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                kProgramFolderName + QLatin1Char('/') + name);
}

QStringList installedDataFolders(const QString& programFolder, const QString& name) {
  QStringList folders;
  const QString beside =
      QDir(QDir(programFolder).filePath(QStringLiteral(PM_DATA_FROM_BIN))).filePath(name);
  if (QFileInfo(beside).isDir()) folders.append(QDir::cleanPath(beside));
  // A program in /usr/bin can meet /usr/share/paint-morvane again here; duplicates are compared as
  // cleaned text, so links are not resolved.
  for (const QString& folder : QStandardPaths::locateAll(
           QStandardPaths::GenericDataLocation, kProgramFolderName + QLatin1Char('/') + name,
           QStandardPaths::LocateDirectory))
    if (!folders.contains(QDir::cleanPath(folder))) folders.append(QDir::cleanPath(folder));
  return folders;
}

}  // namespace pm
