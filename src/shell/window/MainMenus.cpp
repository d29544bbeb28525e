/*
 * Fills the main window's menu bar and keeps its items in step with the open pictures. buildMenus
 * stores the actions in the window's members and wires them, partly here and partly through
 * connect functions that are handed the window. The drop-down functions enable or grey the items
 * that need a picture, judged by whether activeDocument returns one. The Window menu's list of
 * pictures is rebuilt when that menu is about to show, and a zoom command ends by putting the
 * resulting zoom on display.
 */
#include <QCursor>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "shell/commands/EditCommands.h"
#include "shell/commands/HistoryCommands.h"
#include "shell/commands/ImageCommands.h"
#include "shell/commands/MenuLooks.h"
#include "shell/files/DocumentFiles.h"
#include "shell/files/RecentPictures.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "shell/window/WindowArrangement.h"
#include "shell/window/frmMain.h"

namespace pm {

namespace {

// The menu owns the action returned here. An empty shortcut is skipped, so entries such as the
// Window menu's arrangements carry no key.
QAction* item(QMenu* menu, const QString& caption, const QKeySequence& shortcut = {}) {
  QAction* action = menu->addAction(caption);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

}  // namespace

// Within a menu, the order of the calls is the order on screen. The connect functions run after
// the items of their group are stored in the members, since the window is all they are given to
// find them by.
void frmMain::buildMenus() {
  QMenuBar* bar = menuBar();

  File = bar->addMenu(QStringLiteral("&Archivo"));
  NewImageItem = item(File, QStringLiteral("&Nuevo..."), QKeySequence(QStringLiteral("Ctrl+N")));
  Open = item(File, QStringLiteral("&Abrir ..."), QKeySequence(QStringLiteral("Ctrl+O")));
  addRecentPicturesMenu(*this, *File);
  File->addSeparator();
  Save = item(File, QStringLiteral("&Guardar ..."), QKeySequence(QStringLiteral("Ctrl+S")));
  SaveAs = item(File, QStringLiteral("Guardar como ..."), QKeySequence(QStringLiteral("Ctrl+D")));
  File->addSeparator();
  Close = item(File, QStringLiteral("&Cerrar Foto"), QKeySequence(QStringLiteral("Ctrl+W")));
  File->addSeparator();
  Quit = item(File, QStringLiteral("&Salir"), QKeySequence(QStringLiteral("Ctrl+Q")));
  // FileDropDown sets these same three actions; an item that needs an open picture belongs in both
  // lists.
  greyWhileShown(*File, [this] { FileDropDown(); }, {Save, SaveAs, Close});
  connect(NewImageItem, &QAction::triggered, this, &frmMain::NewImage);
  connectFileCommands(*this);

  Edit = bar->addMenu(QStringLiteral("&Editar"));
  Undo = item(Edit, QStringLiteral("&Deshacer"), QKeySequence(QStringLiteral("Ctrl+Z")));
  connect(Undo, &QAction::triggered, this, &frmMain::Undo_Click);
  StepBack = item(Edit, QStringLiteral("Paso &atrás"), QKeySequence(QStringLiteral("Ctrl+Alt+Z")));
  StepForward =
      item(Edit, QStringLiteral("Paso ade&lante"), QKeySequence(QStringLiteral("Ctrl+Shift+Z")));
  HistoryItem = item(Edit, QStringLiteral("&Historial..."), QKeySequence(QStringLiteral("Ctrl+H")));
  connectHistoryCommands(*this);
  Edit->addSeparator();
  Cut = item(Edit, QStringLiteral("&Cortar"), QKeySequence(QStringLiteral("Ctrl+X")));
  Copy = item(Edit, QStringLiteral("C&opiar"), QKeySequence(QStringLiteral("Ctrl+C")));
  Paste = item(Edit, QStringLiteral("&Pegar"), QKeySequence(QStringLiteral("Ctrl+V")));
  Edit->addSeparator();
  PasteSpecial =
      item(Edit, QStringLiteral("Pe&gado especial"), QKeySequence(QStringLiteral("Ctrl+B")));
  Edit->addSeparator();
  SelectAll =
      item(Edit, QStringLiteral("Selecci&onar Todo"), QKeySequence(QStringLiteral("Ctrl+A")));
  ClearSelection = item(Edit, QStringLiteral("Bor&rar selección"), QKeySequence(Qt::Key_Delete));
  connectEditCommands(*this);

  Image = bar->addMenu(QStringLiteral("&Imagen"));
  InvertImage =
      item(Image, QStringLiteral("&Invertir imagen"), QKeySequence(QStringLiteral("Ctrl+I")));
  GreyScalemenu = Image->addMenu(QStringLiteral("Hacer es&cala de grises"));
  // An empty text stands for a separator, and && shows as a single ampersand. The separators take
  // up indexes 1, 4 and 7 of Greyscale too, so an index is the place in the menu: Greyscale[3] is
  // red and black.
  const QString tones[10] = {
      QStringLiteral("Negro && Blanco"), {}, QStringLiteral("Rojo && Blanco"),
      QStringLiteral("Rojo && Negro"),   {}, QStringLiteral("Verde && Blanco"),
      QStringLiteral("Verde && Negro"),  {}, QStringLiteral("Azul && Blanco"),
      QStringLiteral("Azul && Negro")};
  for (int i = 0; i < 10; ++i)
    Greyscale[i] =
        tones[i].isEmpty() ? GreyScalemenu->addSeparator() : GreyScalemenu->addAction(tones[i]);
  Image->addSeparator();
  TurnMenu = Image->addMenu(QStringLiteral("&Girar"));
  TurnRight = TurnMenu->addAction(QStringLiteral("90° a la derecha"));
  TurnLeft = TurnMenu->addAction(QStringLiteral("90° a la izquierda"));
  TurnHalf = TurnMenu->addAction(QStringLiteral("180°"));
  FlipMenu = Image->addMenu(QStringLiteral("&Voltear"));
  FlipHorizontal = FlipMenu->addAction(QStringLiteral("Horizontal"));
  FlipVertical = FlipMenu->addAction(QStringLiteral("Vertical"));
  connectImageCommands(*this);
  Image->addSeparator();
  ImageSize = item(Image, QStringLiteral("&Imagen y Tamaño"));
  connect(ImageSize, &QAction::triggered, this, &frmMain::ImageSize_Click);
  CanvasSize = item(Image, QStringLiteral("Tamaño del &lienzo..."));
  connect(CanvasSize, &QAction::triggered, this, &frmMain::CanvasSize_Click);
  // A submenu is greyed through its menuAction, the entry that opens it, which puts its whole
  // content out of reach. The list matches the one in ImageDropDown.
  greyWhileShown(*Image, [this] { ImageDropDown(); },
                 {InvertImage, GreyScalemenu->menuAction(), TurnMenu->menuAction(),
                  FlipMenu->menuAction(), ImageSize, CanvasSize});

  View = bar->addMenu(QStringLiteral("&Ver"));
  // The single key given here is replaced by the pair set below; the menu shows the first of the
  // pair.
  ZoomInItem = item(View, QStringLiteral("&Acercar"), QKeySequence(QStringLiteral("Ctrl++")));
  // Plus shares its key with "=" on most keyboards, so Ctrl+= works too.
  ZoomInItem->setShortcuts(
      {QKeySequence(QStringLiteral("Ctrl++")), QKeySequence(QStringLiteral("Ctrl+="))});
  ZoomOutItem = item(View, QStringLiteral("&Alejar"), QKeySequence(QStringLiteral("Ctrl+-")));
  FitItem =
      item(View, QStringLiteral("&Ajustar a la ventana"), QKeySequence(QStringLiteral("Ctrl+0")));
  ActualSizeItem =
      item(View, QStringLiteral("&Tamaño real"), QKeySequence(QStringLiteral("Ctrl+1")));
  connect(ZoomInItem, &QAction::triggered, this, [this] { ViewZoom_Click(ViewZoom::In); });
  connect(ZoomOutItem, &QAction::triggered, this, [this] { ViewZoom_Click(ViewZoom::Out); });
  connect(FitItem, &QAction::triggered, this, [this] { ViewZoom_Click(ViewZoom::Fit); });
  connect(ActualSizeItem, &QAction::triggered, this,
          [this] { ViewZoom_Click(ViewZoom::ActualSize); });
  const QList<QAction*> zoomItems = {ZoomInItem, ZoomOutItem, FitItem, ActualSizeItem};
  // The lambda keeps its own copy of the list, because it runs after buildMenus has returned.
  greyWhileShown(
      *View,
      [this, zoomItems] {
        for (QAction* action : zoomItems) action->setEnabled(activeDocument() != nullptr);
      },
      zoomItems);

  Window = bar->addMenu(QStringLiteral("&Ventana"));
  ArrHorizontal = item(Window, QStringLiteral("Titulo &Horizontal"));
  ArrVertival = item(Window, QStringLiteral("Titulo &Vertical"));
  Cascade = item(Window, QStringLiteral("&Cascade"));
  connectWindowCommands(*this);
  connect(Window, &QMenu::aboutToShow, this, &frmMain::listWindows);

  Help = bar->addMenu(QStringLiteral("&Ayuda"));
  AboutMorvaneItem = item(Help, QStringLiteral("&Acerca de Paint Morvane..."));
  connect(AboutMorvaneItem, &QAction::triggered, this, &frmMain::AboutMorvane);
}

void frmMain::ViewZoom_Click(ViewZoom command) {
  frmPaint* document = activeDocument();
  if (!document) return;
  // The keys zoom about the pointer when it is over the view, else about
  // the middle of the view.
  const QWidget* view = document->Back;
  QPointF pointer = view->mapFromGlobal(QCursor::pos());
  // Both points are in the view's own coordinates. In a view of 800 by 600, a pointer at (-5, 40)
  // is outside, so the point used is (399, 299), the integer centre of the rectangle.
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
  // Read back from the model after the command, since fitting and stepping work out the percentage
  // inside the document.
  showZoom(document->model().ZoomPercent);
}

void frmMain::FileDropDown() {
  const bool open = activeDocument() != nullptr;
  for (QAction* action : {Save, SaveAs, Close}) action->setEnabled(open);
}

void frmMain::ImageDropDown() {
  const bool open = activeDocument() != nullptr;
  for (QAction* action : {InvertImage, GreyScalemenu->menuAction(), TurnMenu->menuAction(),
                          FlipMenu->menuAction(), ImageSize, CanvasSize})
    action->setEnabled(open);
}

// The Window menu ends with one entry per open document, the current one
// checked.
void frmMain::listWindows() {
  // The separator is in this list as well, so the whole tail goes. removeAction takes an entry off
  // the menu at once, while deleteLater leaves the object alive until control is back in the event
  // loop, in case one of its signals is still being handled.
  for (QAction* action : windowListActions_) {
    Window->removeAction(action);
    action->deleteLater();
  }
  windowListActions_.clear();
  // The default order is that of creation, so a picture keeps its place in the list when another
  // one is activated.
  const QList<QMdiSubWindow*> windows = mdiArea_->subWindowList();
  if (windows.isEmpty()) return;
  windowListActions_.append(Window->addSeparator());
  int number = 1;
  for (QMdiSubWindow* sub : windows) {
    // The document's own caption: the frame's carries the unsaved mark.
    const QString caption = sub->widget() ? sub->widget()->windowTitle() : sub->windowTitle();
    // The number doubles as the access key: the second picture, with the caption foto.png, gives
    // "&2 foto.png". From the tenth on, the mark stands before the first digit alone, so 10
    // answers to 1, like the first picture.
    QAction* action = Window->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
    action->setCheckable(true);
    // currentSubWindow still names the picture while another application is active, where
    // activeSubWindow would give null.
    action->setChecked(sub == mdiArea_->currentSubWindow());
    connect(action, &QAction::triggered, this, [this, sub] { mdiArea_->setActiveSubWindow(sub); });
    windowListActions_.append(action);
  }
}

}  // namespace pm
