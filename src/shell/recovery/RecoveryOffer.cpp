/*
 * Turns the files left in abandoned recovery sessions into a list of images for frmRecover, and
 * turns a chosen image back into an open document. offerRecovery takes the sessions, reads their
 * files and passes both sessions and images to the dialog, which later calls openRecoveredDocument
 * for each image. That call also has the RecoveryKeeper write a new recovery file, on which the
 * dialog relies before it deletes the old one.
 */
#include "shell/recovery/RecoveryOffer.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "document/RecoveryFile.h"
#include "platform/Dialogs.h"
#include "platform/RecoveryFolder.h"
#include "shell/files/DocumentFiles.h"
#include "shell/recovery/RecoveryKeeper.h"
#include "shell/recovery/frmRecover.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

void reportDamaged(WindowHost& main, const QString& file, const QString& reason,
                   const QString& movedTo) {
  const QString fate =
      movedTo.isEmpty()
          ? QCoreApplication::translate("Recovery",
                                        "It could not be kept aside and has been deleted.")
          : QCoreApplication::translate("Recovery", "It has been moved to \"%1\".").arg(movedTo);
  main.dialogs().messageBox(&main.mainWidget(),
                            QCoreApplication::translate(
                                "Recovery", "The recovery file \"%1\" cannot be read.\n\n%2\n\n%3")
                                .arg(file, reason, fate),
                            MsgButtons::Ok, MsgIcon::Warning,
                            QCoreApplication::translate("Recovery", "Damaged recovery file"));
}

}  // namespace

frmRecover* offerRecovery(WindowHost& main) {
  const QString root = recoveryRoot();
  std::vector<std::unique_ptr<LeftSession>> sessions = takeLeftSessions(root);
  std::vector<frmRecover::Found> found;
  // A session stays in the list only if at least one of its files was readable; for example, with
  // one good and one damaged file it stays, with only damaged ones it is removed. The iterator
  // advances only when nothing is erased.
  for (auto it = sessions.begin(); it != sessions.end();) {
    bool any = false;
    for (const QString& file : (*it)->files(QLatin1String(kRecoveryFileSuffix))) {
      RecoveredImage image = readRecoveryFile(file, imageLimits());
      if (image.ok()) {
        found.push_back({file, std::move(image)});
        any = true;
      } else {
        // The move happens while the arguments are evaluated, so the message can already tell
        // where the file went.
        reportDamaged(main, file, image.error, moveAside(file, root));
      }
    }
    // A program that ended with nothing unsaved leaves an empty folder.
    if (any) {
      ++it;
    } else {
      (*it)->remove();
      it = sessions.erase(it);
    }
  }
  if (found.empty()) return nullptr;
  // Oldest first, which is also the order in which the dialog lists and reopens the images.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.image.time < b.image.time; });
  auto* dialog = new frmRecover(main, std::move(sessions), std::move(found));
  // Paired with the endModal in frmRecover::finish, which also deletes the dialog.
  main.beginModal();
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

frmPaint* openRecoveredDocument(WindowHost& main, RecoveredImage image) {
  // Read before the pixels are moved out, because the message below still needs the size.
  const int width = image.image.width();
  const int height = image.image.height();
  frmPaint* document = documentHolding(main, std::move(image.image));
  if (!document) {
    main.dialogs().messageBox(
        &main.mainWidget(),
        QCoreApplication::translate(
            "Recovery", "There is not enough memory to recover \"%1\" (%2 x %3 pixels).")
            .arg(image.title)
            .arg(width)
            .arg(height),
        MsgButtons::Ok, MsgIcon::Warning,
        QCoreApplication::translate("Recovery", "Recuperar imágenes"));
    return nullptr;
  }
  Document& model = document->model();
  model.Tag = image.title;
  model.Buffer.Tag = image.path;
  model.SaveType = image.saveType;
  if (image.selection) model.putFloating(*image.selection);
  document->updateCaption();
  main.showDocument(document, WindowHost::ImageSource::Recovery);
  // Skips the keeper's delay but only queues the write; Recover_Click waits for it through settle.
  main.recoveryKeeper()->writeNow(*document);
  return document;
}

}  // namespace pm
