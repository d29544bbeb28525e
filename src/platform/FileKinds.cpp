/*
 * Explains to the user, in translated sentences, why a path cannot serve as a file; the checks
 * return an empty string when they have no objection. One check judges the path's text alone,
 * without touching the disk. Another asks the system what the path names and leaves the wording to
 * fileKindReason, while errno values are worded separately.
 */
#include "platform/FileKinds.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <climits>
#include <cstring>

namespace pm {

QString pathNameProblem(const QString& path) {
  if (path.isEmpty()) return QCoreApplication::translate("FileKinds", "No file name was given.");
  const QByteArray local = QFile::encodeName(path);
  // The limits count encoded bytes, not characters. PATH_MAX includes the terminating zero, hence
  // >= here: with 4096, a path of 4095 bytes passes. NAME_MAX leaves the zero out, hence > below.
  if (local.size() >= PATH_MAX)
    return QCoreApplication::translate("FileKinds",
                                       "The path is too long: a path may have at most %1 bytes.")
        .arg(PATH_MAX - 1);
  for (const QByteArray& part : local.split('/'))
    if (part.size() > NAME_MAX)
      return QCoreApplication::translate(
                 "FileKinds",
                 "A name in the path is too long: a file or folder name may have "
                 "at most %1 bytes.")
          .arg(NAME_MAX);
  return {};
}

QString fileKindReason(unsigned mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return QCoreApplication::translate("FileKinds", "It is a folder, not a file.");
  if (S_ISFIFO(mode))
    return QCoreApplication::translate("FileKinds", "It is a named pipe (FIFO), not a file.");
  if (S_ISSOCK(mode))
    return QCoreApplication::translate("FileKinds", "It is a socket, not a file.");
  if (S_ISCHR(mode))
    return QCoreApplication::translate("FileKinds", "It is a character device, not a file.");
  if (S_ISBLK(mode))
    return QCoreApplication::translate("FileKinds", "It is a block device, not a file.");
  // Catches modes with no test above, such as that of a symbolic link itself.
  return QCoreApplication::translate("FileKinds", "It is not a regular file.");
}

QString notARegularFileReason(const QString& path) {
  struct stat info {};
  // Every failure of stat() ends here, a folder that may not be searched as well as a missing
  // file, so an empty result does not prove that the file exists.
  if (stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return fileKindReason(info.st_mode);
}

QString openErrorReason(int error) {
  switch (error) {
    case ENOENT:
      return QCoreApplication::translate("FileKinds", "The file does not exist.");
    case ENOTDIR:
      return QCoreApplication::translate("FileKinds", "A part of the path is not a folder.");
    case ENAMETOOLONG:
      return QCoreApplication::translate("FileKinds", "The path or a name in it is too long.");
    // strerror() answers in the locale's encoding, hence fromLocal8Bit().
    default:
      return QCoreApplication::translate("FileKinds", "The file cannot be read: %1.")
          .arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

}  // namespace pm
