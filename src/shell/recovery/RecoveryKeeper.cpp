#include "shell/recovery/RecoveryKeeper.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "document/RecoveryFile.h"
#include "document/RecoverySnapshot.h"
#include "document/RecoveryWriter.h"
#include "platform/RecoveryFolder.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

RecoveryKeeper::RecoveryKeeper(WindowHost& main) : main_(main) {}

RecoveryKeeper::~RecoveryKeeper() {
  entries_.clear();
  writer_.reset();
  session_.reset();
}

RecoveryWriter& RecoveryKeeper::writer() {
  if (!writer_)
    writer_ = std::make_unique<RecoveryWriter>([this](int key, const QString& failure) {
      // Told on the writer's thread; shown on the window's.
      QMetaObject::invokeMethod(
          this, [this, key, failure] { reported(key, failure); }, Qt::QueuedConnection);
    });
  return *writer_;
}

RecoveryKeeper::Entry& RecoveryKeeper::entryOf(frmPaint& document) {
  Entry& entry = entries_[&document];
  if (!entry.timer) {
    entry.key = nextKey_++;
    entry.timer = std::make_unique<QTimer>();
    entry.timer->setSingleShot(true);
    QObject::connect(entry.timer.get(), &QTimer::timeout, this,
                     [this, &document] { write(document); });
    // A window that goes however it goes (closed, or with the main window)
    // takes its file with it; only the pointer is used, as a name.
    const frmPaint* gone = &document;
    QObject::connect(&document, &QObject::destroyed, this, [this, gone] { forget(gone); });
  }
  return entry;
}

void RecoveryKeeper::documentChanged(frmPaint& document) {
  Entry& entry = entryOf(document);
  // A change made while a write is due is in that write: the delay runs
  // from the first change not yet on the disk.
  if (!entry.timer->isActive()) entry.timer->start(delayMs_);
}

void RecoveryKeeper::writeNow(frmPaint& document) {
  entryOf(document).timer->stop();
  write(document);
}

void RecoveryKeeper::documentSaved(frmPaint& document) {
  const auto found = entries_.find(&document);
  if (found == entries_.end()) return;
  found->second.timer->stop();
  if (session_ && session_->ok()) writer().remove(found->second.key, fileOfKey(found->second.key));
}

void RecoveryKeeper::documentClosed(frmPaint& document) { forget(&document); }

void RecoveryKeeper::forget(const frmPaint* document) {
  const auto found = entries_.find(document);
  if (found == entries_.end()) return;
  if (session_ && session_->ok()) writer().remove(found->second.key, fileOfKey(found->second.key));
  entries_.erase(found);
}

QString RecoveryKeeper::fileOf(const frmPaint& document) const {
  const auto found = entries_.find(&document);
  return found == entries_.end() ? QString() : fileOfKey(found->second.key);
}

QString RecoveryKeeper::fileOfKey(int key) const {
  if (!session_ || !session_->ok()) return {};
  return session_->folder() + QStringLiteral("/%1").arg(key) + QLatin1String(kRecoveryFileSuffix);
}

bool RecoveryKeeper::haveFolder() {
  if (session_ && session_->present()) return true;
  // A folder that could not be made may be writable by now; one deleted
  // while the program runs took every file in it, which are written again.
  const bool lost = session_ && session_->ok();
  session_.reset();
  session_ = std::make_unique<RecoverySession>(recoveryRoot());
  if (!session_->ok()) {
    warn(session_->error());
    return false;
  }
  if (lost)
    for (auto& [document, entry] : entries_)
      if (document->model().Dirty && !entry.timer->isActive()) entry.timer->start(0);
  return true;
}

void RecoveryKeeper::write(frmPaint& document) {
  const Document& model = document.model();
  if (model.history().empty()) return;
  if (!model.Dirty) {
    documentSaved(document);
    return;
  }
  Entry& entry = entryOf(document);
  if (!haveFolder()) {
    tryAgainLater(entry);
    return;
  }
  writer().write(entry.key, takeRecoverySnapshot(model), fileOf(document));
}

void RecoveryKeeper::tryAgainLater(Entry& entry) {
  // Each failure doubles the wait, up to a minute: a full disk is not
  // asked again at every change, and a freed one is used soon enough.
  constexpr int kLongestWaitMs = 60'000;
  const int shift = std::min(entry.failures++, 10);
  entry.timer->start(std::min(kLongestWaitMs, delayMs_ << shift));
}

void RecoveryKeeper::reported(int key, const QString& failure) {
  const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                  [key](const auto& e) { return e.second.key == key; });
  if (failure.isEmpty()) {
    warned_ = false;
    if (entry != entries_.end()) entry->second.failures = 0;
    return;
  }
  warn(failure);
  if (entry != entries_.end() && !entry->second.timer->isActive()) tryAgainLater(entry->second);
}

void RecoveryKeeper::warn(const QString& failure) {
  if (warned_) return;
  warned_ = true;
  main_.showStripMessage(
      QCoreApplication::translate("Recovery", "Unsaved changes cannot be kept for recovery. %1")
          .arg(failure));
}

void RecoveryKeeper::settle() {
  for (auto& [document, entry] : entries_)
    if (entry.timer->isActive()) {
      entry.timer->stop();
      write(*const_cast<frmPaint*>(document));
    }
  if (writer_) writer_->waitUntilIdle();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

}  // namespace pm
