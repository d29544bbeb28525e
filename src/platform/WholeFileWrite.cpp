#include "platform/WholeFileWrite.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "platform/FileKinds.h"

namespace pm {

namespace {

// A write that fails part way through (a full disk, the user's file-size
// limit) leaves Qt's own error text empty, and a failure while Qt flushes its
// buffer on commit is not reported at all; so the bytes go straight to the
// descriptor, and the reason comes from the system's error number.
int writeAll(int fd, const char* bytes, qint64 size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, static_cast<size_t>(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes += written;
    size -= written;
  }
  return 0;
}

QString failureOf(const QFileDevice& file) {
  const QString reason = file.errorString();
  if (reason.isEmpty() || reason == QStringLiteral("Unknown error"))
    return QCoreApplication::translate("PictureWriters", "The file could not be written.");
  return reason + QLatin1Char('.');
}

}  // namespace

QString writeErrorReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
}

QString writeWholeFile(const QString& path, const std::function<QString(const ByteSink&)>& encode) {
  if (QString problem = pathNameProblem(path); !problem.isEmpty()) return problem;
  if (QString reason = notARegularFileReason(path); !reason.isEmpty()) return reason;

  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failureOf(file);
  const int fd = file.handle();
  int error = 0;
  QString failure = encode([fd, &error](const char* bytes, qint64 size) {
    if (error == 0) error = writeAll(fd, bytes, size);
    return error == 0;
  });
  // Some file systems report a full disk only when the data reaches it.
  if (failure.isEmpty() && error == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
    error = errno;
  if (error != 0) failure = writeErrorReason(error);
  if (!failure.isEmpty()) {
    file.cancelWriting();
    return failure;
  }
  if (!file.commit()) return failureOf(file);
  return {};
}

}  // namespace pm
