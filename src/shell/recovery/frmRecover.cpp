/*
 * Shows the images found in left sessions and carries out one answer for all of them: reopen,
 * delete or leave for later. The dialog owns the sessions, so their folders stay locked while it
 * is open. Each answer goes through finish, which closes the dialog and defers its deletion, so
 * the handlers can go on using its members afterwards. Recovering deletes an old file only after
 * its image has been opened and the keeper has settled without a failure.
 */
#include "shell/recovery/frmRecover.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>

#include "platform/DialogKeys.h"
#include "platform/Dialogs.h"
#include "platform/Thumbnail.h"
#include "shell/recovery/RecoveryKeeper.h"
#include "shell/recovery/RecoveryOffer.h"
#include "shell/view/WindowHost.h"

namespace pm {

namespace {

constexpr int kThumbnailSide = 64;

// The thumbnail in a thin grey frame: a white picture on the white list
// shows where it ends.
QIcon framedThumbnail(const QImage& image) {
  // The frame takes one pixel on each side: a thumbnail 62 pixels wide gives an icon 64 wide, the
  // full icon size of the list.
  const QImage thumbnail = thumbnailOf(image, kThumbnailSide - 2);
  QImage framed(thumbnail.width() + 2, thumbnail.height() + 2, QImage::Format_RGB32);
  framed.fill(qRgb(160, 160, 160));
  QPainter painter(&framed);
  painter.drawImage(1, 1, thumbnail);
  painter.end();
  return QIcon(QPixmap::fromImage(framed));
}

}  // namespace

frmRecover::frmRecover(WindowHost& main, std::vector<std::unique_ptr<LeftSession>> sessions,
                       std::vector<Found> found)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      main_(main),
      sessions_(std::move(sessions)),
      found_(std::move(found)) {
  setWindowTitle(QCoreApplication::translate("Recovery", "Recuperar imágenes"));
  setFixedSize(480, 300);

  auto* caption =
      new QLabel(QCoreApplication::translate(
                     "Recovery", "These images had unsaved changes when the program last ended:"),
                 this);
  caption->setGeometry(8, 8, 380, 17);
  List = new QListWidget(this);
  List->setGeometry(8, 30, 376, 262);
  List->setIconSize(QSize(kThumbnailSide, kThumbnailSide));
  // The list is for viewing only, since the buttons act on all the images together.
  List->setSelectionMode(QAbstractItemView::NoSelection);
  List->setFocusPolicy(Qt::NoFocus);
  const QLocale locale;
  for (const Found& f : found_) {
    const RecoveredImage& image = f.image;
    // All four values go into one arg call, which replaces the markers in a single pass; a title
    // that itself contains "%2" therefore stays as it is.
    const QString text = QStringLiteral("%1\n%2 x %3\n%4")
                             .arg(image.title, QString::number(image.image.width()),
                                  QString::number(image.image.height()),
                                  locale.toString(image.time.toLocalTime(), QLocale::ShortFormat));
    auto* item = new QListWidgetItem(framedThumbnail(image.image), text, List);
    // A new image that was never saved has no path, so its title stands in.
    item->setToolTip(image.path.isEmpty() ? image.title : image.path);
  }

  Recover = new QPushButton(QCoreApplication::translate("Recovery", "Recuperar"), this);
  Recover->setGeometry(392, 30, 81, 23);
  Recover->setDefault(true);
  Discard = new QPushButton(QCoreApplication::translate("Recovery", "Descartar"), this);
  Discard->setGeometry(392, 58, 81, 23);
  Later = new QPushButton(QCoreApplication::translate("Recovery", "Más tarde"), this);
  Later->setGeometry(392, 86, 81, 23);
  connect(Recover, &QPushButton::clicked, this, [this] { Recover_Click(); });
  connect(Discard, &QPushButton::clicked, this, [this] { Discard_Click(); });
  connect(Later, &QPushButton::clicked, this, [this] { Later_Click(); });
  acceptAndCancelKeys(
      *this, [this] { Recover_Click(); }, [this] { Later_Click(); });
}

frmRecover::~frmRecover() = default;

// finish runs first, so the dialog is hidden and the modal state ended before documents or
// messages appear. Only the files of images that did open are collected for deletion; one that
// failed for lack of memory keeps its file.
void frmRecover::Recover_Click() {
  if (finished_) return;
  finish();
  std::vector<QString> opened;
  for (Found& f : found_)
    if (openRecoveredDocument(main_, std::move(f.image))) opened.push_back(f.file);
  found_.clear();
  // The files go only once the images are safe again in files of this
  // program's own; until then a crash would find them where they were.
  RecoveryKeeper* keeper = main_.recoveryKeeper();
  // Runs the writes still due, waits for the writer and delivers its reports, so that failing()
  // below reflects the writes just queued. Asked earlier, it could miss a failure still on its way
  // from the writer's thread.
  keeper->settle();
  // The new copies are not known to be on the disk, so every old file stays.
  if (keeper->failing()) return;
  QString failure;
  for (const QString& path : opened) {
    QFile file(path);
    // The removal comes first in the condition, so each file is tried even after an earlier one
    // failed; only the first failure is kept for the message.
    if (!file.remove() && failure.isEmpty())
      failure = QCoreApplication::translate("Recovery", "\"%1\" cannot be deleted: %2.")
                    .arg(path, file.errorString());
  }
  // A session goes only when no recovery file is left in it. If two images came from one session
  // and only one could be opened, the other's file keeps the folder in place.
  for (auto& session : sessions_)
    if (session->files(QLatin1String(kRecoveryFileSuffix)).isEmpty()) {
      const QString why = session->remove();
      if (failure.isEmpty()) failure = why;
    }
  reportKept(failure);
}

// An empty text means that nothing failed. The message belongs to the main window because both
// callers have already hidden this dialog.
void frmRecover::reportKept(const QString& failure) {
  if (failure.isEmpty()) return;
  main_.dialogs().messageBox(
      &main_.mainWidget(),
      QCoreApplication::translate(
          "Recovery",
          "The recovery files cannot be deleted, and will be offered again at the "
          "next start.\n\n%1")
          .arg(failure),
      MsgButtons::Ok, MsgIcon::Warning,
      QCoreApplication::translate("Recovery", "Recuperar imágenes"));
}

// Asks before finish, so any answer but Yes leaves the dialog open with its images untouched.
// After Yes the sessions are removed whole, not file by file as when recovering.
void frmRecover::Discard_Click() {
  if (finished_) return;
  const MsgAnswer answer = main_.dialogs().messageBox(
      this,
      found_.size() == 1
          ? QCoreApplication::translate("Recovery",
                                        "Delete the unsaved changes of this image for good?")
          : QCoreApplication::translate("Recovery",
                                        "Delete the unsaved changes of these %1 images for good?")
                .arg(found_.size()),
      MsgButtons::YesNo, MsgIcon::Question,
      QCoreApplication::translate("Recovery", "Recuperar imágenes"));
  if (answer != MsgAnswer::Yes) return;
  finish();
  QString failure;
  // A failure does not stop the loop: the remaining sessions are still removed, and the first
  // cause is reported.
  for (auto& session : sessions_) {
    const QString why = session->remove();
    if (failure.isEmpty()) failure = why;
  }
  reportKept(failure);
}

void frmRecover::Later_Click() {
  if (finished_) return;
  // The locks go with the sessions; the files stay for the next start.
  finish();
}

// Must run once only, as it ends the modal state that offerRecovery began; the handlers check
// finished_ for that reason. deleteLater keeps the object alive until control is back in the event
// loop, which lets Recover_Click and Discard_Click work on sessions_ after this call.
void frmRecover::finish() {
  finished_ = true;
  hide();
  main_.endModal();
  deleteLater();
}

void frmRecover::closeEvent(QCloseEvent* event) {
  // The close box keeps the images for later, like Escape.
  event->ignore();
  // The event is refused because finish does the hiding and deleting itself; a close that arrives
  // after another answer ends at the finished_ check.
  Later_Click();
}

}  // namespace pm
