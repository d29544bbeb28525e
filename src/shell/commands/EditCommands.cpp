/*
 * Builds the Edit menu and carries out its selection, clipboard and undo commands on whichever
 * document is active when the command runs. The menu items reach the handlers through addMenuItem,
 * and each handler defined here fetches the active document itself and returns if there is none.
 * Cut and clear use up the floating selection, select all makes one, and those that change the
 * image or the selection record a named state in the model's history afterwards. EditDropDown sets
 * how the items look when the menu opens, but shortcuts do not pass through it, so the handlers
 * repeat the checks they depend on.
 */
#include "shell/commands/EditCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "document/FloatingSelection.h"
#include "document/UndoCopy.h"
#include "platform/Dialogs.h"
#include "selection/ClipboardBitmap.h"
#include "selection/SelectionShapes.h"
#include "shell/commands/HistoryCommands.h"
#include "shell/commands/MenuItems.h"
#include "shell/commands/MenuLooks.h"
#include "shell/view/CanvasView.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// Paints the selection's place with the background colour and drops the
// selection there, so the image keeps that colour.
void fillAndDropSelection(frmPaint& document) {
  // The order matters: the selection's own surface takes the colour, the refresh then covers the
  // selection's rectangle while it still floats, and the drop comes last because selectionRect
  // reads the floating selection.
  document.model().BufferSelected.setBackColor(document.main().backgroundColour());
  RefreshView(document.model(), document.model().Buffer, 0, 0, document.model().ZoomPercent,
              selectionRect(document.model()));
  dropSelection(document.model());
}

}  // namespace

void EditDropDown(WindowHost& main, const EditMenu& items) {
  frmPaint* document = main.activeDocument();
  if (!document) {
    for (QAction* action : {items.Cut, items.Copy, items.Undo, items.Paste, items.PasteSpecial,
                            items.SelectAll, items.ClearSelection})
      action->setEnabled(false);
    // The history items need updating on this path too; with no document, updateHistoryCommands
    // disables all three.
    updateHistoryCommands(main, items);
    return;
  }
  const bool floating = document->model().SelectArea.Visible;
  for (QAction* action : {items.Copy, items.Cut, items.ClearSelection})
    action->setEnabled(floating);
  // Undo is offered for any open document without asking whether there is something to undo; the
  // model decides that when the command runs.
  items.Undo->setEnabled(true);
  items.SelectAll->setEnabled(true);
  // The clipboard is asked once, so both paste items show the same answer.
  const bool bitmap = clipboardHoldsBitmap();
  items.Paste->setEnabled(bitmap);
  items.PasteSpecial->setEnabled(bitmap);
  updateHistoryCommands(main, items);
}

void Undo_Click(WindowHost& main) {
  if (frmPaint* document = main.activeDocument()) document->model().undoCommand();
}

void Copy_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document || !document->model().SelectArea.Visible) return;
  putBitmapOnClipboard(selectionBitmap(document->model(), document->backgroundColour()));
}

void Cut_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document || !document->model().SelectArea.Visible) return;
  // The pixels must reach the clipboard before the fill, which puts the background colour in their
  // place on BufferSelected.
  putBitmapOnClipboard(selectionBitmap(document->model(), document->backgroundColour()));
  fillAndDropSelection(*document);
  // The false goes with commands that take no undo copy: cut, select all and invert selection pass
  // it, while ClearSelection_Click takes a copy first and leaves the argument at its default.
  document->model().recordState(QCoreApplication::translate("History", "Cortar"), false);
}

void ClearSelection_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  // The copy is of the whole image and has to be taken before the fill changes it. It is taken,
  // and a state recorded, even when nothing floats, so callers should check for a selection first,
  // as the menu item's handler does.
  document->model().TakeUndoSnapshot(document->model().Buffer);
  if (document->model().SelectArea.Visible) fillAndDropSelection(*document);
  document->model().recordState(QCoreApplication::translate("History", "Borrar selección"));
}

void SelectAll_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  const CanvasView& canvas = *document->PaintArea;
  // The rectangle spans the canvas's inner area from its top-left corner, not the pixel size of
  // Buffer, which is read only for the message below. A state is recorded only if the lift
  // succeeds; a false result is reported as a lack of memory.
  if (liftSelection(document->model(), QRectF(0, 0, canvas.innerWidth(), canvas.innerHeight()),
                    document->backgroundColour())) {
    document->model().recordState(QCoreApplication::translate("History", "Seleccionar Todo"),
                                  false);
    return;
  }
  const QImage& image = document->model().Buffer.image();
  main.dialogs().messageBox(
      &main.mainWidget(),
      QCoreApplication::translate(
          "EditMenu", "There is not enough memory to select the whole image of %1 x %2 pixels.")
          .arg(image.width())
          .arg(image.height()),
      MsgButtons::Ok, MsgIcon::Warning, QCoreApplication::translate("History", "Seleccionar Todo"));
}

void InvertSelection_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  invertSelection(document->model(), document->backgroundColour());
  document->model().recordState(QCoreApplication::translate("History", "Invertir selección"),
                                false);
}

// The function run when the menu opens holds main and items by reference, so both must outlive the
// menu.
void addEditMenu(QMenuBar& bar, WindowHost& main, EditMenu& items) {
  QMenu& menu = *(items.Edit = bar.addMenu(QCoreApplication::translate("EditMenu", "&Editar")));
  const auto key = [](const char* text) { return QKeySequence(QString::fromLatin1(text)); };
  items.Undo = addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "&Deshacer"),
                           key("Ctrl+Z"), Undo_Click);
  // This also sets the enabled state of the history items at once, while Cut and the items after
  // it are still null, so updateHistoryCommands must touch only the items made by this call.
  addHistoryItems(menu, main, items);
  menu.addSeparator();
  items.Cut = addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "&Cortar"),
                          key("Ctrl+X"), Cut_Click);
  items.Copy = addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "C&opiar"),
                           key("Ctrl+C"), Copy_Click);
  items.Paste = addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "&Pegar"),
                            key("Ctrl+V"), Paste_Click);
  menu.addSeparator();
  items.PasteSpecial =
      addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "Pe&gado especial"),
                  key("Ctrl+B"), PasteSpecial_Click);
  menu.addSeparator();
  items.SelectAll =
      addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "Selecci&onar Todo"),
                  key("Ctrl+A"), SelectAll_Click);
  // The action is not kept in items, so EditDropDown cannot grey it; without a document the
  // handler simply returns.
  addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "&Invertir selección"),
              key("Ctrl+Shift+I"), InvertSelection_Click);
  // The menu offers clearing only while a selection floats; the Delete key
  // acts only then too, rather than take an undo copy of an image it leaves
  // as it was, after which Ctrl+Z would undo nothing.
  items.ClearSelection =
      addMenuItem(menu, main, QCoreApplication::translate("EditMenu", "Bor&rar selección"),
                  QKeySequence(Qt::Key_Delete), [](WindowHost& window) {
                    const frmPaint* document = window.activeDocument();
                    if (document && document->model().SelectArea.Visible)
                      ClearSelection_Click(window);
                  });
  // The step and History items are kept up to date as the history changes,
  // so they are left as they are when the menu closes.
  greyWhileShown(menu, [&main, &items] { EditDropDown(main, items); },
                 {items.Undo, items.Cut, items.Copy, items.Paste, items.PasteSpecial,
                  items.SelectAll, items.ClearSelection});
}

}  // namespace pm
