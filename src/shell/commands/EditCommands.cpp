#include "shell/commands/EditCommands.h"

#include <QAction>

#include "document/FloatingSelection.h"
#include "document/UndoCopy.h"
#include "platform/Dialogs.h"
#include "selection/ClipboardBitmap.h"
#include "shell/commands/HistoryCommands.h"
#include "shell/commands/MenuLooks.h"
#include "shell/view/CanvasView.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// Paints the selection's place with the background colour and drops the
// selection there, so the image keeps that colour.
void fillAndDropSelection(frmPaint& document) {
  document.model().BufferSelected.setBackColor(document.main().backgroundColour());
  RefreshView(document.model(), document.model().Buffer, 0, 0, document.model().ZoomPercent,
              selectionRect(document.model()));
  dropSelection(document.model());
}

}  // namespace

void EditDropDown(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) {
    for (QAction* action : {main.Cut, main.Copy, main.Undo, main.Paste, main.PasteSpecial,
                            main.SelectAll, main.ClearSelection})
      action->setEnabled(false);
    updateHistoryCommands(main);
    return;
  }
  const bool floating = document->model().SelectArea.Visible;
  for (QAction* action : {main.Copy, main.Cut, main.ClearSelection}) action->setEnabled(floating);
  main.Undo->setEnabled(true);
  main.SelectAll->setEnabled(true);
  const bool bitmap = clipboardHoldsBitmap();
  main.Paste->setEnabled(bitmap);
  main.PasteSpecial->setEnabled(bitmap);
  updateHistoryCommands(main);
}

void Copy_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document || !document->model().SelectArea.Visible) return;
  putBitmapOnClipboard(document->model().BufferSelected.image());
}

void Cut_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document || !document->model().SelectArea.Visible) return;
  putBitmapOnClipboard(document->model().BufferSelected.image());
  fillAndDropSelection(*document);
  document->model().recordState(QStringLiteral("Cortar"), false);
}

void ClearSelection_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  document->model().TakeUndoSnapshot(document->model().Buffer);
  if (document->model().SelectArea.Visible) fillAndDropSelection(*document);
  document->model().recordState(QStringLiteral("Borrar selección"));
}

void SelectAll_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  const CanvasView& canvas = *document->PaintArea;
  if (liftSelection(document->model(), QRectF(0, 0, canvas.innerWidth(), canvas.innerHeight()),
                    document->backgroundColour())) {
    document->model().recordState(QStringLiteral("Seleccionar Todo"), false);
    return;
  }
  const QImage& image = document->model().Buffer.image();
  main.dialogs().messageBox(
      &main.mainWidget(),
      QStringLiteral("There is not enough memory to select the whole image of %1 x %2 pixels.")
          .arg(image.width())
          .arg(image.height()),
      MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("Seleccionar Todo"));
}

void connectEditCommands(WindowHost& main) {
  // The step and History items are kept up to date as the history changes,
  // so they are left as they are when the menu closes.
  greyWhileShown(*main.Edit, [&main] { EditDropDown(main); },
                 {main.Undo, main.Cut, main.Copy, main.Paste, main.PasteSpecial, main.SelectAll,
                  main.ClearSelection});
  const std::pair<QAction*, void (*)(WindowHost&)> commands[] = {
      {main.Cut, Cut_Click},
      {main.Copy, Copy_Click},
      {main.Paste, Paste_Click},
      {main.PasteSpecial, PasteSpecial_Click},
      {main.SelectAll, SelectAll_Click}};
  for (const auto& entry : commands) {
    const auto command = entry.second;
    QObject::connect(entry.first, &QAction::triggered, &main.mainWidget(),
                     [&main, command] { command(main); });
  }
  // The menu offers clearing only while a selection floats; the Delete key
  // acts only then too, rather than take an undo copy of an image it leaves
  // as it was, after which Ctrl+Z would undo nothing.
  QObject::connect(main.ClearSelection, &QAction::triggered, &main.mainWidget(), [&main] {
    const frmPaint* document = main.activeDocument();
    if (document && document->model().SelectArea.Visible) ClearSelection_Click(main);
  });
}

}  // namespace pm
