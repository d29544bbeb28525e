#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>

class QTimer;

namespace pm {

class RecoverySession;
class RecoveryWriter;
class WindowHost;
class frmPaint;

// Keeps a recovery file of every document with unsaved changes: written in
// the background within the delay of a change, removed when the document
// is saved or closed. The files live in this program's own locked folder
// (platform/RecoveryFolder.h), which goes when the keeper does. A file that
// cannot be written (a full disk, a read-only folder) gets one warning in
// the progress strip, naming the cause, and the editing goes on; the write
// is tried again, ever less often, and a folder deleted meanwhile is made
// again, so the files come back as soon as the disk takes them.
class RecoveryKeeper : public QObject {
  Q_OBJECT
 public:
  // The user may lose at most ten seconds of work: the delay leaves the
  // rest for the write, which for a 24 MP photograph compressed on a busy
  // machine takes several seconds (bench/recovery_bench.cpp).
  static constexpr int kDefaultDelayMs = 3000;

  explicit RecoveryKeeper(WindowHost& main);
  ~RecoveryKeeper() override;

  void setDelay(int ms) { delayMs_ = ms; }
  int delay() const { return delayMs_; }

  // The document's states changed: its file is written (or, once it has no
  // unsaved changes, removed) when the delay has passed.
  void documentChanged(frmPaint& document);
  // The same at once: a recovered image, whose earlier file is about to go.
  void writeNow(frmPaint& document);
  // Saved or closed: the file goes.
  void documentSaved(frmPaint& document);
  void documentClosed(frmPaint& document);

  // Where the document's file is (or will be); empty while this program's
  // folder cannot be made.
  QString fileOf(const frmPaint& document) const;
  // Does every write that is due, waits for the writer and shows what it
  // reported: what a test needs instead of waiting out the delay.
  void settle();
  // A write failed and none has worked since.
  bool failing() const { return warned_; }

 private:
  struct Entry {
    int key = 0;
    std::unique_ptr<QTimer> timer;
    // Writes that failed in a row: the next try waits longer each time.
    int failures = 0;
  };
  Entry& entryOf(frmPaint& document);
  void forget(const frmPaint* document);
  QString fileOfKey(int key) const;
  void write(frmPaint& document);
  bool haveFolder();
  void tryAgainLater(Entry& entry);
  void reported(int key, const QString& failure);
  void warn(const QString& failure);
  RecoveryWriter& writer();

  WindowHost& main_;
  int delayMs_ = kDefaultDelayMs;
  int nextKey_ = 1;
  std::map<const frmPaint*, Entry> entries_;
  // The session goes after the writer, which finishes its removals first.
  std::unique_ptr<RecoverySession> session_;
  std::unique_ptr<RecoveryWriter> writer_;
  // A warning was shown and no write has worked since.
  bool warned_ = false;
};

}  // namespace pm
