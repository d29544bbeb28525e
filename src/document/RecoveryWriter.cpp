/*
 * Callers put jobs in a queue under mutex_, and run() takes them from the front on the writer's
 * own thread, doing the work with the lock released so that queueing does not wait for the disk.
 * changed_ serves both directions: it wakes the thread for a job or the stop, and wakes
 * waitUntilIdle() when a job is over.
 */
#include "document/RecoveryWriter.h"

#include <QFile>
#include <algorithm>
#include <utility>

#include "document/RecoveryFile.h"
#include "document/TileSlabs.h"

namespace pm {

// thread_ is declared last, so the mutex, queue and flags that run() uses exist before it starts.
RecoveryWriter::RecoveryWriter(Report report)
    : report_(std::move(report)), thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // A removal has no snapshot and stays; run() empties the queue before it heeds stopping_.
    jobs_.erase(std::remove_if(jobs_.begin(), jobs_.end(),
                               [](const Job& job) { return job.snapshot.has_value(); }),
                jobs_.end());
  }
  changed_.notify_all();
  thread_.join();
}

void RecoveryWriter::write(int key, RecoverySnapshot snapshot, const QString& path) {
  queue({key, std::move(snapshot), path});
}

void RecoveryWriter::remove(int key, const QString& path) { queue({key, std::nullopt, path}); }

void RecoveryWriter::queue(Job job) {
  {
    std::lock_guard lock(mutex_);
    const auto same = std::find_if(jobs_.begin(), jobs_.end(),
                                   [&](const Job& waiting) { return waiting.key == job.key; });
    // The newer job takes the old one's place in the queue. A job run() has already taken is no
    // longer here and finishes first.
    if (same != jobs_.end())
      *same = std::move(job);
    else
      jobs_.push_back(std::move(job));
  }
  changed_.notify_all();
}

void RecoveryWriter::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RecoveryWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) return;  // stopping, nothing left
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set before the lock goes, or waitUntilIdle() could see an empty queue while this job still
    // runs.
    busy_ = true;
    lock.unlock();
    if (job.snapshot) {
      const QString failure = writeRecoveryFile(*job.snapshot, job.path, &blocks_[job.key]);
      // The tiles go back to their document as soon as they are written,
      // and any slab they emptied is marked free here, off the editing thread.
      job.snapshot.reset();
      tileslabs::markSpareFree();
      if (report_) report_(job.key, failure);
    } else {
      QFile::remove(job.path);
      // The kept blocks hold their tiles too, so this lets both go.
      blocks_.erase(job.key);
    }
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace pm
