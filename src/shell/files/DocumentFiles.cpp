#include "shell/files/DocumentFiles.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <utility>

#include "platform/Dialogs.h"
#include "shell/files/BackgroundSave.h"
#include "shell/files/OpeningProgress.h"
#include "shell/files/RecentPictures.h"
#include "shell/files/SaveTypes.h"
#include "shell/files/frmNew.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// Reading or writing a large picture takes a moment; the pointer says so.
// The guard ends before any message box, which must show the usual pointer.
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

void reportUnreadable(WindowHost& main, const QString& path, const QString& reason) {
  main.dialogs().messageBox(
      &main.mainWidget(),
      QCoreApplication::translate("Opening", "\"%1\" cannot be opened.\n\n%2").arg(path, reason),
      MsgButtons::Ok, MsgIcon::Warning,
      QCoreApplication::translate("Opening", "Cannot open the picture"));
}

// What a reader could make of a file cut short opens as a new image, not as
// the file: a save must not write the filled-in rest over what the file holds.
void reportIncomplete(WindowHost& main, const QString& path, const QString& howMuch) {
  main.dialogs().messageBox(
      &main.mainWidget(),
      QCoreApplication::translate(
          "Opening",
          "\"%1\" is incomplete: the file ends before the picture does. %2\n\n"
          "What could be read opens as a new image, so saving it cannot write over "
          "the file.")
          .arg(path, howMuch),
      MsgButtons::Ok, MsgIcon::Warning,
      QCoreApplication::translate("Opening", "The picture is incomplete"));
}

}  // namespace

PictureLimits imageLimits() { return {kMaxImageSide, kMaxImagePixels}; }

frmPaint* documentHolding(WindowHost& main, QImage picture) {
  const int width = picture.width();
  const int height = picture.height();
  frmPaint* document = main.createDocument();
  document->model().Buffer.setPicture(picture);
  picture = QImage();  // Buffer now holds the only reference to the pixels
  if (document->model().Buffer.image().isNull() || !document->setImageSize(width, height)) {
    if (QWidget* frame = document->frameWindow())
      frame->close();
    else
      document->close();
    return nullptr;
  }
  return document;
}

frmPaint* openPictureDocument(WindowHost& main, const QString& path) {
  PictureRead read;
  {
    WaitCursor wait;
    OpeningProgress progress(main);
    read = readPicture(path, imageLimits(), [&progress](qint64 done, qint64 all) {
      return progress.rowsRead(done, all);
    });
  }
  // The user stopped it: nothing opens, and nothing needs saying but that.
  if (read.cancelled) {
    main.showStripMessage(
        QCoreApplication::translate("Opening", "\"%1\" was not opened.").arg(path));
    return nullptr;
  }
  if (!read.ok()) {
    reportUnreadable(main, path, read.error);
    return nullptr;
  }
  const int width = read.picture.width();
  const int height = read.picture.height();
  frmPaint* document = documentHolding(main, std::move(read.picture));
  if (!document) {
    reportUnreadable(main, path,
                     QCoreApplication::translate(
                         "Opening", "There is not enough memory for a picture of %1 x %2 pixels.")
                         .arg(width)
                         .arg(height));
    return nullptr;
  }
  // Save writes a picture back in the kind of file it came from.
  document->model().SaveType = read.type;
  if (!read.incomplete.isEmpty()) {
    document->model().Tag = QCoreApplication::translate("Opening", "Untitled");
    document->updateCaption();
    main.showDocument(document);
    reportIncomplete(main, path, read.incomplete);
    return document;
  }
  document->model().Tag = path;
  document->updateCaption();
  document->model().Buffer.Tag = path;
  main.showDocument(document);
  rememberRecentPicture(path);
  return document;
}

bool writeDocument(frmPaint& document, const QString& path) {
  return startSave(document, path, document.model().SaveType, false);
}

bool saveDocumentAs(frmPaint& document, const QString& path, PictureType type) {
  return startSave(document, path, type, true);
}

bool saveDocumentThroughDialog(frmPaint& document, const QString& dialogTitle) {
  WindowHost& main = document.main();
  const auto target = askSaveTarget(main.dialogs(), &main.mainWidget(), dialogTitle,
                                    saveDialogStart(document.model()));
  return target && saveDocumentAs(document, target->path, target->type);
}

bool saveDocument(frmPaint& document, const QString& dialogTitle) {
  // A save under way already gave the picture its file.
  if (const std::optional<SaveTarget> target = fileBeingSaved(document))
    return saveDocumentAs(document, target->path, target->type);
  const Document& model = document.model();
  if (model.path().isEmpty() || writtenType(model.SaveType) != model.SaveType)
    return saveDocumentThroughDialog(document, dialogTitle);
  return writeDocument(document, model.path());
}

}  // namespace pm
