#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

namespace pm {

// Where the recovery files of unsaved images live:
// $XDG_STATE_HOME/paint-morvane/recovery, or ~/.local/state/paint-morvane/
// recovery when that is not set.
QString recoveryRoot();

// This program's own folder inside the recovery root. Its lock file is held
// (flock) for as long as the object lives, so that no other program takes
// the files in it for those of one that is no longer running; a program
// that dies, however it dies, lets go of the lock with its last breath.
// Going, the object deletes the folder and everything in it: a normal exit
// leaves nothing behind.
class RecoverySession {
 public:
  explicit RecoverySession(const QString& root);
  ~RecoverySession();
  RecoverySession(const RecoverySession&) = delete;
  RecoverySession& operator=(const RecoverySession&) = delete;

  bool ok() const { return lock_ >= 0; }
  // The folder is still there (a user may delete it while the program runs).
  bool present() const;
  // Why the folder could not be made (a sentence for the user).
  const QString& error() const { return error_; }
  const QString& folder() const { return folder_; }

 private:
  int lock_ = -1;
  QString folder_;
  QString error_;
};

// The folder of a program that is no longer running, its lock now held by
// this one, so that a second program starting at the same time cannot take
// the same files. Going, the object lets go of the lock and leaves the files
// for the next start, unless they were removed.
class LeftSession {
 public:
  LeftSession(QString folder, int lock) : folder_(std::move(folder)), lock_(lock) {}
  ~LeftSession();
  LeftSession(const LeftSession&) = delete;
  LeftSession& operator=(const LeftSession&) = delete;

  const QString& folder() const { return folder_; }
  // The files in it whose names end in `suffix`, by name.
  QStringList files(const QString& suffix) const;
  // Deletes the folder with everything in it. Returns why that could not
  // be done (a read-only state folder), or an empty string.
  QString remove();

 private:
  QString folder_;
  int lock_;
};

// Every folder in the recovery root whose program is no longer running,
// each locked by this program. The program's own folder is never among them,
// nor that of any program still running.
std::vector<std::unique_ptr<LeftSession>> takeLeftSessions(const QString& root);

// Moves a file that could not be read out of the way, into the root's
// "damaged" folder, where the user may still look at it. Returns where it
// went, or an empty string when it could not be moved (it is deleted then,
// so it is not offered again at every start).
QString moveAside(const QString& file, const QString& root);

}  // namespace pm
