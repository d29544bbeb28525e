#include "color/SwatchHome.h"

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ProgramFiles.h"

namespace pm {

namespace {

const QString kSwatchFile = QStringLiteral("swatches/Default.swt");

bool allowed(const QString& path, int mode) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

// Adding a swatch replaces the file through a new one beside it, so both the
// file and its folder must be writable.
bool mayRewrite(const QString& path) {
  return QFileInfo(path).isFile() && allowed(path, R_OK | W_OK) &&
         allowed(QFileInfo(path).absolutePath(), W_OK | X_OK);
}

}  // namespace

SwatchHome swatchHome(const QString& programFolder) {
  const QString beside = QDir(programFolder).filePath(kSwatchFile);
  QString source = installedDataFile(programFolder, QStringLiteral("Default.swt"));
  if (source.isEmpty() && QFileInfo(beside).isFile()) source = beside;
  if (mayRewrite(beside)) return {programFolder, source};

  const QString home = userConfigFolder();
  const QString own = QDir(home).filePath(kSwatchFile);
  if (!QFileInfo::exists(own) && !source.isEmpty() &&
      QDir().mkpath(QFileInfo(own).absolutePath()) && QFile::copy(source, own)) {
    // An installed file is often read-only; the user's copy must not be.
    QFile::setPermissions(
        own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return {home, source};
}

}  // namespace pm
