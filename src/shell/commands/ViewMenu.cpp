/*
 * Builds the view menu and carries out its commands. The zoom items share one handler, which finds
 * the active document when chosen, picks the point to zoom about and then reports the resulting
 * zoom to the main window. The grid item instead sets a flag in the program's shared state and
 * repaints the open documents.
 */
#include "shell/commands/ViewMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "shell/commands/MenuItems.h"
#include "shell/commands/MenuLooks.h"
#include "shell/view/CanvasView.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

void addViewMenu(QMenuBar& bar, WindowHost& main, ViewMenu& items) {
  QMenu& menu = *(items.View = bar.addMenu(QCoreApplication::translate("ViewMenu", "&Ver")));
  // The outer lambda runs only while the menu is built and may capture by reference; the inner one
  // outlives this call, so it copies the command.
  const auto zoomItem = [&](const char* caption, const char* key, ViewZoom command) {
    return addMenuItem(menu, main, QCoreApplication::translate("ViewMenu", caption),
                       QKeySequence(QString::fromLatin1(key)),
                       [command](WindowHost& window) { ViewZoom_Click(window, command); });
  };
  // setShortcuts replaces the key given here, so the list below names Ctrl++ again.
  items.ZoomInItem = zoomItem(QT_TRANSLATE_NOOP("ViewMenu", "&Acercar"), "Ctrl++", ViewZoom::In);
  // Plus shares its key with "=" on most keyboards, so Ctrl+= works too.
  items.ZoomInItem->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
  items.ZoomOutItem = zoomItem(QT_TRANSLATE_NOOP("ViewMenu", "&Alejar"), "Ctrl+-", ViewZoom::Out);
  items.FitItem =
      zoomItem(QT_TRANSLATE_NOOP("ViewMenu", "&Ajustar a la ventana"), "Ctrl+0", ViewZoom::Fit);
  items.ActualSizeItem =
      zoomItem(QT_TRANSLATE_NOOP("ViewMenu", "&Tamaño real"), "Ctrl+1", ViewZoom::ActualSize);
  const QList<QAction*> zoomItems = {items.ZoomInItem, items.ZoomOutItem, items.FitItem,
                                     items.ActualSizeItem};
  menu.addSeparator();
  // The command reads the check mark through a reference to items, so items must live as long as
  // the menu.
  items.GridItem = addMenuItem(
      menu, main, QCoreApplication::translate("ViewMenu", "&Cuadrícula"),
      QKeySequence(QStringLiteral("Ctrl+'")),
      [&items](WindowHost& window) { showPixelGrid(window, items.GridItem->isChecked()); });
  items.GridItem->setCheckable(true);
  // The grid item is left out: its flag can change with no document open.
  greyWhileShown(
      menu,
      [&main, zoomItems] {
        for (QAction* action : zoomItems) action->setEnabled(main.activeDocument() != nullptr);
      },
      zoomItems);
}

void showPixelGrid(WindowHost& main, bool shown) {
  main.state().PixelGrid = shown;
  for (QMdiSubWindow* frame : main.workspace()->subWindowList())
    if (auto* document = qobject_cast<frmPaint*>(frame->widget())) document->PaintArea->update();
}

void ViewZoom_Click(WindowHost& main, ViewZoom command) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  const QWidget* view = document->Back;
  // The cursor position is in screen coordinates; a shortcut may be pressed with the pointer
  // outside the view, and then the centre stands in.
  QPointF pointer = view->mapFromGlobal(QCursor::pos());
  if (!view->rect().contains(pointer.toPoint())) pointer = QPointF(view->rect().center());
  switch (command) {
    case ViewZoom::In:
    case ViewZoom::Out:
      document->stepZoomAt(command == ViewZoom::In, pointer);
      break;
    case ViewZoom::Fit:
      document->fitToWindow();
      break;
    case ViewZoom::ActualSize:
      document->zoomAt(100, pointer);
      break;
  }
  // Read back from the model, since fitting and stepping choose the percentage themselves.
  main.showZoom(document->model().ZoomPercent);
}

}  // namespace pm
