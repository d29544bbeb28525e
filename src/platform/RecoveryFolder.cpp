#include "platform/RecoveryFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace pm {

namespace {

const QString kLockName = QStringLiteral("lock");
const QString kSessionPrefix = QStringLiteral("session-");
const QString kDamagedName = QStringLiteral("damaged");

// Opens (making it when missing) and locks a folder's lock file without
// waiting; -1 when another program holds it or it cannot be had. A lock
// file that cannot be opened for writing (a read-only state folder) is
// locked all the same: a lock needs no write.
int lockFolder(const QString& folder) {
  const QByteArray name = QFile::encodeName(folder + QLatin1Char('/') + kLockName);
  int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The reason the last system call failed, as a sentence's end.
QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool makePrivateFolder(const QString& path) {
  if (!QDir().mkpath(path)) return false;
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return true;
}

// Deletes a folder's contents, then the lock, then the folder: until the
// lock goes, any other program looking finds it held. Returns why something
// could not be deleted, or an empty string.
QString removeFolder(const QString& folder) {
  // An empty path would name the working folder.
  if (folder.isEmpty()) return {};
  QDir dir(folder);
  QString failure;
  const auto remove = [&failure](const QString& path) {
    QFile file(path);
    if (!file.remove() && failure.isEmpty())
      failure = QStringLiteral("\"%1\" cannot be deleted: %2.").arg(path, file.errorString());
  };
  for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
    if (entry.fileName() != kLockName) remove(entry.absoluteFilePath());
  if (QFileInfo::exists(dir.filePath(kLockName))) remove(dir.filePath(kLockName));
  if (QFileInfo::exists(folder) && !dir.rmdir(folder) && failure.isEmpty())
    failure = QStringLiteral("\"%1\" cannot be deleted.").arg(folder);
  return failure;
}

}  // namespace

QString recoveryRoot() {
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative state folder is ignored, as the desktop conventions ask.
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/paint-morvane/recovery");
}

RecoverySession::RecoverySession(const QString& root) {
  if (!makePrivateFolder(root)) {
    error_ = QCoreApplication::translate("RecoveryFolder", "The folder \"%1\" cannot be made: %2.")
                 .arg(root, systemReason());
    return;
  }
  // The folder is made and locked under a name other programs pass over,
  // then renamed: no program ever sees it without its lock held.
  const QString name = QStringLiteral("%1-%2")
                           .arg(static_cast<qint64>(::getpid()))
                           .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
  const QString building = root + QStringLiteral("/.new-") + name;
  const QString folder = root + QLatin1Char('/') + kSessionPrefix + name;
  const auto refuse = [this, &root] {
    error_ = QCoreApplication::translate("RecoveryFolder", "Nothing can be written in \"%1\": %2.")
                 .arg(root, systemReason());
  };
  if (::mkdir(QFile::encodeName(building).constData(), 0700) != 0) {
    refuse();
    return;
  }
  const int fd = lockFolder(building);
  if (fd < 0 || ::rename(QFile::encodeName(building).constData(),
                         QFile::encodeName(folder).constData()) != 0) {
    refuse();
    if (fd >= 0) ::close(fd);
    removeFolder(building);
    return;
  }
  lock_ = fd;
  folder_ = folder;
}

bool RecoverySession::present() const {
  return ok() && QFileInfo::exists(folder_ + QLatin1Char('/') + kLockName);
}

RecoverySession::~RecoverySession() {
  if (lock_ < 0) return;
  removeFolder(folder_);
  ::close(lock_);
}

LeftSession::~LeftSession() {
  if (lock_ >= 0) ::close(lock_);
}

QStringList LeftSession::files(const QString& suffix) const {
  QStringList found;
  const QDir dir(folder_);
  for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
    if (name.endsWith(suffix)) found.append(dir.filePath(name));
  return found;
}

QString LeftSession::remove() {
  if (lock_ < 0) return {};
  const QString failure = removeFolder(folder_);
  ::close(lock_);
  lock_ = -1;
  return failure;
}

std::vector<std::unique_ptr<LeftSession>> takeLeftSessions(const QString& root) {
  std::vector<std::unique_ptr<LeftSession>> left;
  const QDir dir(root);
  for (const QString& name :
       dir.entryList({kSessionPrefix + QLatin1Char('*')}, QDir::Dirs, QDir::Name)) {
    const QString folder = dir.filePath(name);
    // A lock that can be taken is held by no program: its owner has gone.
    const int fd = lockFolder(folder);
    if (fd >= 0) left.push_back(std::make_unique<LeftSession>(folder, fd));
  }
  return left;
}

QString moveAside(const QString& file, const QString& root) {
  const QString aside = root + QLatin1Char('/') + kDamagedName;
  const QFileInfo info(file);
  const QString target =
      aside + QLatin1Char('/') + info.dir().dirName() + QLatin1Char('-') + info.fileName();
  if (makePrivateFolder(aside)) {
    QFile::remove(target);
    if (QFile::rename(file, target)) return target;
  }
  QFile::remove(file);
  return {};
}

}  // namespace pm
