// Paste and paste as a new image: the clipboard's image becomes a floating
// selection over the active image, or a document of its own.

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "document/FloatingSelection.h"
#include "options/frmControls.h"
#include "platform/Dialogs.h"
#include "platform/MemoryRoom.h"
#include "platform/PixelStore.h"
#include "platform/Rounding.h"
#include "selection/ClipboardBitmap.h"
#include "shell/commands/EditCommands.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/CanvasView.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

void reportNoMemory(WindowHost& main, QSize size, const QString& title) {
  main.dialogs().messageBox(
      &main.mainWidget(),
      QCoreApplication::translate("EditMenu",
                                  "There is not enough memory for an image of %1 x %2 "
                                  "pixels.")
          .arg(size.width())
          .arg(size.height()),
      MsgButtons::Ok, MsgIcon::Warning, title);
}

// Loads the clipboard's image into ClipBoardTemp, composed over its white
// back. Null when the clipboard holds no image (nothing to say) or the image
// could not be held (reported).
const QImage* loadClipBoardTemp(WindowHost& main, const QString& title) {
  frmControls* controls = main.controls();
  if (!controls) return nullptr;
  const QImage bitmap = clipboardBitmap();
  if (bitmap.isNull()) return nullptr;
  Surface& temp = controls->ClipBoardTemp;
  temp.setPicture(bitmap);
  if (temp.image().isNull()) {
    reportNoMemory(main, bitmap.size(), title);
    return nullptr;
  }
  return &temp.image();
}

}  // namespace

void Paste_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  const QString title = QCoreApplication::translate("EditMenu", "Pegar");
  // The corner is the image pixel the viewport shows at its top-left, whole
  // or in part. The canvas's frame lies before its first inner pixel, so the
  // canvas column at the viewport's edge is one less than the scroll.
  const double scale = document->model().ZoomPercent / 100;
  const auto firstShown = [scale](int canvasOffset) {
    return std::max(0, static_cast<int>(std::floor((-canvasOffset - 1) / scale)));
  };
  const int imageLeft = firstShown(document->PaintArea->x());
  const int imageTop = firstShown(document->PaintArea->y());
  // The outline and the Cursor tool's reference lie on that pixel's edges.
  const int left = roundToInt(imageLeft * scale);
  const int top = roundToInt(imageTop * scale);

  // A selection that floats is left on the image where it is, and so lies
  // under the pasted one wherever they meet.
  if (document->model().SelectArea.Visible)
    RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent,
                selectionRect(document->model()));

  const QImage* bitmap = loadClipBoardTemp(main, title);
  if (!bitmap) return;
  const QRect placed(QPoint(imageLeft, imageTop), bitmap->size());
  // Both stores are made before anything changes, so a failure keeps the
  // document as it was, a floating selection included.
  QImage pixels = copyOfArea(*bitmap, bitmap->rect());
  QImage under = pixels.isNull() ? QImage() : copyOfArea(document->model().Buffer.image(), placed);
  if (under.isNull()) {
    reportNoMemory(main, bitmap->size(), title);
    return;
  }

  dropSelection(document->model());

  Surface& selection = document->model().BufferSelected;
  selection.setPicture(pixels);
  document->model().SelectedBack.setPicture(under);
  placeSelection(document->model(), imageLeft, imageTop);
  selection.CurrentX = document->model().Buffer.CurrentX - imageLeft;
  selection.CurrentY = document->model().Buffer.CurrentY - imageTop;

  // The outline is not clamped to the canvas: a larger image floats whole.
  document->model().SelectArea.Move(left, top, bitmap->width() * scale, bitmap->height() * scale);
  document->model().SelectArea.Visible = true;
  document->model().SelectionX = left;
  document->model().SelectionY = top;
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent,
              selectionRect(document->model()));
  document->PaintArea->update();
  document->model().recordState(QCoreApplication::translate("History", "Pegar"), false);
}

void PasteSpecial_Click(WindowHost& main) {
  const QString title = QCoreApplication::translate("EditMenu", "Pegado especial");
  const QImage* bitmap = loadClipBoardTemp(main, title);
  if (!bitmap) return;
  const PictureLimits limits = imageLimits();
  const QSize size = bitmap->size();
  QString problem = memoryShortfall(size);
  if (size.width() > limits.maxSide || size.height() > limits.maxSide)
    problem = QCoreApplication::translate(
                  "EditMenu",
                  "The image on the clipboard, %1 x %2 pixels, is larger than an image "
                  "may be (at most %3 pixels a side).")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(limits.maxSide);
  if (!problem.isEmpty()) {
    main.dialogs().messageBox(&main.mainWidget(), problem, MsgButtons::Ok, MsgIcon::Warning, title);
    return;
  }
  QImage pixels = copyOfArea(*bitmap, bitmap->rect());
  if (pixels.isNull()) {
    reportNoMemory(main, bitmap->size(), title);
    return;
  }

  frmPaint* document = main.createDocument();
  // The store already has the image's size, so sizing Buffer and the canvas
  // keeps these pixels instead of filling new ones.
  document->model().Buffer.setPicture(pixels);
  document->setImageSize(pixels.width(), pixels.height());
  document->model().Tag = QStringLiteral("Foto_Morvane");
  document->setWindowTitle(QStringLiteral("Foto-Morvane - 100%"));
  main.showDocument(document);
  document->model().beginHistory(QCoreApplication::translate("History", "Pegado especial"));
  main.LeftBar->setFocus();
}

}  // namespace pm
