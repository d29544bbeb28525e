/*
 * Writes documents to disk on a worker thread while the user goes on editing. startSave takes a
 * snapshot and queues it with the document's DocumentSaves, which launches one writer at a time
 * and waits briefly for it. A save that ends within that wait is concluded at once; a longer one
 * shows its progress and is concluded by a call queued to the object's own thread. Document and
 * window are touched only on that thread, while the writer works on its job and posts calls back.
 */
#include "shell/files/BackgroundSave.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "document/SaveSnapshot.h"
#include "document/TileRows.h"
#include "document/TileSlabs.h"
#include "platform/Dialogs.h"
#include "platform/ThreadPriority.h"
#include "shell/files/RecentPictures.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// Empty means writePicture is used.
SaveWriter chosenWriter;
// A frame: what the eye takes for "at once".
int quietWaitMs = 1000 / 60;

SaveWriter writerInUse() {
  if (chosenWriter) return chosenWriter;
  return [](PictureRows& rows, const QString& path, PictureType type, const RowsTaken& taken) {
    return writePicture(rows, path, type, taken);
  };
}

QString progressNote(int percent) {
  return QCoreApplication::translate("Saving", "Guardando… %1 %").arg(percent);
}

// One save asked for. The snapshot and the settings are the asker's until the
// job is launched, then the writer thread's; the rest is shared through the
// atomics and the mutex.
struct SaveJob {
  SaveSnapshot snapshot;
  // Identifies the state in the snapshot, for markSaved: the document may have moved on by the
  // time the file is written.
  int stateId = -1;
  int rows = 0;
  QString path;
  PictureType type = PictureType::Bitmap;
  bool becomesItsFile = false;

  std::atomic<bool> cancelled{false};
  std::atomic<int> percent{0};
  // Guards done and failure, which the writer sets while the launching thread may be waiting on
  // them.
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  QString failure;
  std::thread thread;

  // The flag alone is not enough: a cancel that comes after the last row leaves a complete file
  // and no failure, and that save counts as written.
  bool wasCancelled() const { return cancelled && !failure.isEmpty(); }
};

// The saves of one document, in the order asked for, one written at a time.
// A child of the document's window: it goes with the window, waiting for the
// file being written (the program is ending; a file half written would be
// no use, and the old one is safe until the rename).
class DocumentSaves final : public QObject {
 public:
  explicit DocumentSaves(frmPaint& document) : QObject(&document), document_(document) {}
  // Destroying a joinable std::thread terminates the program, so a launched writer is joined
  // before jobs_ goes. Queued jobs have no thread yet.
  ~DocumentSaves() override {
    if (listening_) qApp->removeEventFilter(this);
    for (auto& job : jobs_)
      if (job->thread.joinable()) job->thread.join();
  }

  bool busy() const { return !jobs_.empty(); }
  bool inBackground() const { return inBackground_; }
  const SaveJob* newest() const { return jobs_.empty() ? nullptr : jobs_.back().get(); }

  // Returns false when the save failed before the quiet wait was over.
  bool add(std::unique_ptr<SaveJob> job) {
    jobs_.push_back(std::move(job));
    // A save behind another waits its turn; finishFront launches it, and its outcome is not known
    // here.
    if (jobs_.size() > 1) return true;
    launch();
    return !(jobs_.empty() && lastOutcome_ == SaveOutcome::Failed);
  }

  // Blocks the caller in a nested event loop until the queue is empty, and returns the outcome of
  // the last save to finish. With nothing pending it returns the previous outcome at once.
  SaveOutcome wait() {
    if (jobs_.empty()) return lastOutcome_;
    WindowHost& main = document_.main();
    main.beginModal();
    goToBackground();
    QEventLoop loop;
    waiting_ = &loop;
    // Quitting a loop that is not yet running has no effect, so the queue is looked at again
    // before entering it.
    if (!jobs_.empty()) loop.exec();
    waiting_ = nullptr;
    main.endModal();
    return lastOutcome_;
  }

  void cancel() {
    if (jobs_.empty()) return;
    // Saves not begun are simply dropped; the one being written stops at
    // its next row and takes its unfinished file with it.
    while (jobs_.size() > 1) jobs_.pop_back();
    // The front job stays in the queue because its thread still uses it; finishFront removes it
    // once the writer has stopped.
    jobs_.front()->cancelled = true;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only a plain Escape counts, and not while a modal widget is open, which keeps the key for
    // itself. The filter sees the whole application's events, so the document must be the active
    // one or the one being waited for.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier &&
        !QApplication::activeModalWidget() &&
        (waiting_ || document_.main().activeDocument() == &document_)) {
      cancel();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void launch() {
    SaveJob* job = jobs_.front().get();
    // The raw pointer stays good while the queue changes, since the job is on the heap and is
    // freed only after its thread is joined. The writer is chosen here, before the thread starts,
    // so a later setSaveWriter does not affect this save.
    job->thread = std::thread([this, job, write = writerInUse()] {
      giveWayToTheProgram();
      QString failure;
      {
        TileRows rows(std::move(job->snapshot.image));
        if (rows.size().isEmpty())
          failure = QCoreApplication::translate("Saving",
                                                "There is not enough memory to write the picture.");
        else
          failure = write(rows, job->path, job->type, [this, job](int done) {
            // Row 333 of 1000 gives 33. The product is 64-bit so that tall pictures do not
            // overflow, and rows is at least 1, so the division is defined.
            const int percent = static_cast<int>(qint64{done} * 100 / job->rows);
            // Posts a call only when the whole percentage changes: 5000 rows make about 100 calls,
            // not 5000.
            if (job->percent.exchange(percent) != percent)
              QMetaObject::invokeMethod(
                  this, [this] { progressed(); }, Qt::QueuedConnection);
            return !job->cancelled;
          });
      }
      // The tiles went back as the rows let go of them; any slab they
      // emptied is marked free here, off the editing thread.
      tileslabs::markSpareFree();
      {
        // The failure text is stored before done is seen, so whoever finds done set under the lock
        // can read the outcome.
        std::lock_guard lock(job->mutex);
        job->failure = failure;
        job->done = true;
      }
      job->finished.notify_all();
      QMetaObject::invokeMethod(
          this, [this] { finishFront(); }, Qt::QueuedConnection);
    });
    {
      std::unique_lock lock(job->mutex);
      // The predicate also covers a writer that finished before this wait began.
      job->finished.wait_for(lock, std::chrono::milliseconds(quietWaitMs),
                             [job] { return job->done; });
      if (job->done) {
        // finishFront locks this same mutex, which is not recursive, and then destroys the job
        // that holds it.
        lock.unlock();
        finishFront();
        return;
      }
    }
    goToBackground();
  }

  // The save outlasted the quiet wait: the window goes on, and shows it.
  void goToBackground() {
    // Reached again for each later save in the queue that outlasts the wait, and from wait; the
    // filter is installed once.
    if (!inBackground_) {
      inBackground_ = true;
      listening_ = true;
      qApp->installEventFilter(this);
    }
    progressed();
  }

  void progressed() {
    // A queued progress call can arrive after its save has been concluded.
    if (!inBackground_ || jobs_.empty()) return;
    const int percent = jobs_.front()->percent;
    document_.setCaptionNote(progressNote(percent));
    WindowHost& main = document_.main();
    // Each document has its own caption note, but the strip is shared, so only the active or
    // waited-for document drives it.
    if (!waiting_ && main.activeDocument() != &document_) return;
    if (main.ProcessBar && main.ProcessBar->isHidden()) main.showProgress();
    main.advanceProgress(percent / 100.0);
  }

  // Runs both directly from launch and from the writer's queued call, so a quick save reaches it
  // twice. The second call finds the queue empty or the next job unfinished and returns.
  void finishFront() {
    if (jobs_.empty()) return;
    {
      std::lock_guard lock(jobs_.front()->mutex);
      if (!jobs_.front()->done) return;
    }
    std::unique_ptr<SaveJob> job = std::move(jobs_.front());
    jobs_.pop_front();
    // done is set slightly before the thread ends, and the thread still uses the job to notify, so
    // it must be joined before the job is freed.
    job->thread.join();
    lastOutcome_ = job->failure.isEmpty() ? SaveOutcome::Written
                   : job->wasCancelled()  ? SaveOutcome::Cancelled
                                          : SaveOutcome::Failed;
    if (jobs_.empty()) {
      quieten();
      if (waiting_) waiting_->quit();
    }
    conclude(*job);
    // If conclude let events run and a save was added to the empty queue, add has already launched
    // it; a joinable thread shows that and prevents a second launch.
    if (!jobs_.empty() && !jobs_.front()->thread.joinable()) launch();
  }

  void quieten() {
    if (!inBackground_) return;
    inBackground_ = false;
    listening_ = false;
    qApp->removeEventFilter(this);
    document_.setCaptionNote(QString());
    // The strip stays up while another document's save is still in the background.
    if (!anotherSaveShown()) document_.main().hideProgress();
  }

  bool anotherSaveShown() const {
    QMdiArea* area = document_.main().workspace();
    if (!area) return false;
    for (QMdiSubWindow* frame : area->subWindowList()) {
      auto* other = qobject_cast<frmPaint*>(frame->widget());
      if (!other || other == &document_) continue;
      for (QObject* child : other->children())
        if (auto* saves = dynamic_cast<DocumentSaves*>(child); saves && saves->inBackground())
          return true;
    }
    return false;
  }

  void conclude(const SaveJob& job) {
    WindowHost& main = document_.main();
    if (job.wasCancelled()) {
      main.showStripMessage(
          QCoreApplication::translate(
              "Saving",
              "The save as \"%1\" was cancelled; any earlier file of that name is "
              "unchanged.")
              .arg(job.path));
      return;
    }
    if (!job.failure.isEmpty()) {
      reportSaveFailure(main, job.path, job.failure);
      return;
    }
    Document& model = document_.model();
    model.markSaved(job.stateId);
    if (job.becomesItsFile) {
      model.SaveType = job.type;
      model.Buffer.Tag = job.path;
      model.Tag = job.path;
    }
    document_.updateCaption();
    rememberRecentPicture(job.path);
    // Strokes made while the file was written are on no disk yet.
    if (model.Dirty)
      main.documentChanged(document_);
    else
      main.documentSaved(document_);
  }

  frmPaint& document_;
  std::deque<std::unique_ptr<SaveJob>> jobs_;
  bool inBackground_ = false;
  bool listening_ = false;
  SaveOutcome lastOutcome_ = SaveOutcome::Written;
  QEventLoop* waiting_ = nullptr;
};

// The class has no Q_OBJECT macro, so qobject_cast cannot find it and dynamic_cast is used.
DocumentSaves* savesOf(const frmPaint& document) {
  for (QObject* child : document.children())
    if (auto* saves = dynamic_cast<DocumentSaves*>(child)) return saves;
  return nullptr;
}

}  // namespace

void setSaveWriter(SaveWriter writer) { chosenWriter = std::move(writer); }

void setSaveQuietWaitMs(int ms) { quietWaitMs = ms; }

void reportSaveFailure(WindowHost& main, const QString& path, const QString& reason) {
  main.dialogs().messageBox(
      &main.mainWidget(),
      QCoreApplication::translate("Saving",
                                  "The image cannot be saved as \"%1\".\n\n%2\n\n"
                                  "Any earlier file of that name is unchanged.")
          .arg(path, reason),
      MsgButtons::Ok, MsgIcon::Warning,
      QCoreApplication::translate("Saving", "Cannot save the image"));
}

bool startSave(frmPaint& document, const QString& path, PictureType type, bool becomesItsFile) {
  auto job = std::make_unique<SaveJob>();
  // Taken before anything is queued, so the file holds the image as it was when the save was asked
  // for, however long it waits its turn.
  job->snapshot = takeSaveSnapshot(document.model());
  job->stateId = job->snapshot.stateId;
  job->rows = std::max(1, job->snapshot.image.size().height());
  job->path = path;
  job->type = type;
  job->becomesItsFile = becomesItsFile;
  DocumentSaves* saves = savesOf(document);
  // Made on the first save and owned by the document as its Qt child; later saves find and reuse
  // it.
  if (!saves) saves = new DocumentSaves(document);
  return saves->add(std::move(job));
}

std::optional<SaveTarget> fileBeingSaved(const frmPaint& document) {
  const DocumentSaves* saves = savesOf(document);
  const SaveJob* newest = saves ? saves->newest() : nullptr;
  // A save that leaves the document's own file name alone gives no target.
  if (!newest || !newest->becomesItsFile) return std::nullopt;
  return SaveTarget{newest->path, newest->type};
}

bool saving(const frmPaint& document) {
  const DocumentSaves* saves = savesOf(document);
  return saves && saves->busy();
}

SaveOutcome waitForSaves(frmPaint& document) {
  DocumentSaves* saves = savesOf(document);
  return saves ? saves->wait() : SaveOutcome::Written;
}

void cancelSaves(frmPaint& document) {
  if (DocumentSaves* saves = savesOf(document)) saves->cancel();
}

}  // namespace pm
