#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "document/RecoveryFile.h"
#include "document/RecoverySnapshot.h"

namespace pm {

// Writes and removes recovery files on a thread of its own, so that the
// editing never waits for compression or the disk. Each document has a key;
// its jobs run in the order given, one at a time, and a job not yet begun
// is replaced by a newer one for the same document: a document changed
// faster than its file can be written costs one write in flight and one
// waiting, whatever the number of changes.
class RecoveryWriter {
 public:
  // Called on the writer's thread after each write: the document's key and
  // the reason it failed, or an empty string.
  using Report = std::function<void(int key, const QString& failure)>;

  explicit RecoveryWriter(Report report);
  // Removals still queued are done and the thread ends; writes not yet
  // begun are dropped (the program is going, and its folder with it).
  ~RecoveryWriter();
  RecoveryWriter(const RecoveryWriter&) = delete;
  RecoveryWriter& operator=(const RecoveryWriter&) = delete;

  void write(int key, RecoverySnapshot snapshot, const QString& path);
  // The document's file goes, after any write of it already under way.
  void remove(int key, const QString& path);
  // Waits until every job given so far is done.
  void waitUntilIdle();

 private:
  struct Job {
    int key = 0;
    std::optional<RecoverySnapshot> snapshot;  // none: remove the file
    QString path;
  };
  void queue(Job job);
  void run();

  Report report_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stopping_ = false;
  // Each document's compressed tiles, for the writer's thread alone.
  std::map<int, TileBlocks> blocks_;
  std::thread thread_;
};

}  // namespace pm
