#include "shell/commands/ImageCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTransform>
#include <algorithm>
#include <utility>

#include "document/FloatingSelection.h"
#include "document/UndoCopy.h"
#include "image/Invert.h"
#include "image/Tones.h"
#include "platform/Dialogs.h"
#include "shell/commands/LongCommand.h"
#include "shell/commands/MenuItems.h"
#include "shell/commands/MenuLooks.h"
#include "shell/view/CanvasView.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// Columns toned between two looks at the progress. Each row of a block is a
// page of pixels read and written straight through; narrower blocks cost
// more in memory traffic than the bar gains in smoothness (the bar is
// redrawn at most 60 times a second anyway).
constexpr int kColumnsPerBlock = 1024;

// The greyscale sub-menu's items in the order of the tones; an empty caption
// is a separator. Each names the state its command records, in the language
// the program speaks.
QString toneCaption(int index) {
  static constexpr const char* kCaptions[10] = {QT_TRANSLATE_NOOP("ImageMenu", "Negro & Blanco"),
                                                nullptr,
                                                QT_TRANSLATE_NOOP("ImageMenu", "Rojo & Blanco"),
                                                QT_TRANSLATE_NOOP("ImageMenu", "Rojo & Negro"),
                                                nullptr,
                                                QT_TRANSLATE_NOOP("ImageMenu", "Verde & Blanco"),
                                                QT_TRANSLATE_NOOP("ImageMenu", "Verde & Negro"),
                                                nullptr,
                                                QT_TRANSLATE_NOOP("ImageMenu", "Azul & Blanco"),
                                                QT_TRANSLATE_NOOP("ImageMenu", "Azul & Negro")};
  return kCaptions[index] ? QCoreApplication::translate("ImageMenu", kCaptions[index]) : QString();
}

QString turnCaption(Turn turn) {
  switch (turn) {
    case Turn::Right:
      return QCoreApplication::translate("ImageMenu", "90° a la derecha");
    case Turn::Left:
      return QCoreApplication::translate("ImageMenu", "90° a la izquierda");
    case Turn::Half:
      break;
  }
  return QStringLiteral("180°");
}

QString flipCaption(Flip direction) {
  return direction == Flip::Horizontal ? QCoreApplication::translate("ImageMenu", "Horizontal")
                                       : QCoreApplication::translate("ImageMenu", "Vertical");
}

Surface& toneTarget(frmPaint& document) {
  return document.model().SelectArea.Visible ? document.model().BufferSelected
                                             : document.model().Buffer;
}

}  // namespace

void InvertImage_Click(WindowHost& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& target = toneTarget(*document);
  document->model().TakeUndoSnapshot(target);
  invertColours(target.image());
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
  document->model().recordState(QCoreApplication::translate("History", "Invertir imagen"));
}

void Greyscale_Click(WindowHost& main, int menuIndex) {
  QPointer<frmPaint> document = main.activeDocument();
  if (!document || !isTone(menuIndex)) return;
  const Tone tone = static_cast<Tone>(menuIndex);
  LongCommand progress(main);
  Surface& target = toneTarget(*document);
  // The undo copy of the image shares the tiles of its record, so taking it
  // first costs no pass of its own.
  document->model().TakeUndoSnapshot(target);
  const int width = target.ScaleWidth();
  for (int x = 0; x < width;) {
    const int end = std::min(width, x + kColumnsPerBlock);
    toneColumns(target.image(), x, end, tone, nullptr);
    x = end;
    // The bar shows the last column finished, so it ends at (W - 1) / W.
    progress.advance(static_cast<double>(x - 1) / width);
    // Events run while the pass goes on; should the window go meanwhile,
    // there is nothing left to tone or show.
    if (!document) return;
  }
  if (width > 0) progress.finish(static_cast<double>(width - 1) / width);
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
  document->model().recordState(toneCaption(menuIndex));
}

namespace {

// The floating selection takes the turned pixels in place of its own, its
// top-left corner staying; what lay under it goes back first and what lies
// under its new outline is recorded for the next move.
void turnSelection(frmPaint& document, const QImage& pixels, Turn turn) {
  restoreUnderSelection(document.model());
  // A shaped selection's mask turns with its pixels.
  QImage& mask = document.model().SelectionMask;
  if (!mask.isNull())
    mask = mask.transformed(QTransform().rotate(turn == Turn::Half    ? 180
                                                : turn == Turn::Right ? 90
                                                                      : -90));
  Surface& selection = document.model().BufferSelected;
  const double left = selection.Left, top = selection.Top;
  selection.setPicture(pixels);
  selection.Move(left, top, pixels.width(), pixels.height());
  Surface& back = document.model().SelectedBack;
  back.setPicture(QImage(pixels.size(), QImage::Format_RGB32));
  back.Move(left, top, pixels.width(), pixels.height());
  saveUnderSelection(document.model());
  const double k = document.model().ZoomPercent / 100;
  document.model().showOutline(QRectF(left * k, top * k, pixels.width() * k, pixels.height() * k));
}

// The image takes the turned pixels; the canvas follows at the zoom.
void turnWholeImage(frmPaint& document, const QImage& pixels) {
  document.model().Buffer.setPicture(pixels);
  document.resizeCanvas();
  document.layoutPass();
  document.RealignZoom(-1, -1);
}

}  // namespace

void TurnImage_Click(WindowHost& main, Turn turn) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  const bool floating = document->model().SelectArea.Visible;
  Surface& target = floating ? document->model().BufferSelected : document->model().Buffer;
  const QImage pixels = turned(target.image(), turn);
  if (pixels.isNull()) {
    if (!target.image().isNull())
      main.dialogs().messageBox(
          &main.mainWidget(),
          QCoreApplication::translate(
              "ImageMenu", "There is not enough memory to turn the image (%1 x %2 pixels).")
              .arg(target.ScaleWidth())
              .arg(target.ScaleHeight()),
          MsgButtons::Ok, MsgIcon::Warning, QCoreApplication::translate("ImageMenu", "Girar"));
    return;
  }
  document->model().TakeUndoSnapshot(target);
  if (floating)
    turnSelection(*document, pixels, turn);
  else
    turnWholeImage(*document, pixels);
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
  if (!floating)
    document->PaintArea->reducedCopyMoved([turn](QImage& copy) { copy = turned(copy, turn); });
  document->model().recordState(
      QCoreApplication::translate("History", "Girar %1").arg(turnCaption(turn)));
}

void FlipImage_Click(WindowHost& main, Flip direction) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& target = toneTarget(*document);
  document->model().TakeUndoSnapshot(target);
  flip(target.image(), direction);
  if (QImage& mask = document->model().SelectionMask;
      &target == &document->model().BufferSelected && !mask.isNull()) {
    mask = mask.mirrored(direction == Flip::Horizontal, direction == Flip::Vertical);
    const ShapeOverlay& outline = document->model().SelectArea;
    document->model().showOutline(QRectF(outline.Left, outline.Top, outline.Width, outline.Height));
  }
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
  if (&target == &document->model().Buffer)
    document->PaintArea->reducedCopyMoved([direction](QImage& copy) { flip(copy, direction); });
  document->model().recordState(
      QCoreApplication::translate("History", "Voltear %1").arg(flipCaption(direction)));
}

void addImageMenu(QMenuBar& bar, WindowHost& main, ImageMenu& items) {
  QMenu& menu = *(items.Image = bar.addMenu(QCoreApplication::translate("ImageMenu", "&Imagen")));
  items.InvertImage =
      addMenuItem(menu, main, QCoreApplication::translate("ImageMenu", "&Invertir imagen"),
                  QKeySequence(QStringLiteral("Ctrl+I")), InvertImage_Click);
  items.GreyScalemenu =
      menu.addMenu(QCoreApplication::translate("ImageMenu", "Hacer es&cala de grises"));
  for (int index = 0; index < static_cast<int>(items.Greyscale.size()); ++index) {
    QString caption = toneCaption(index);
    // A lone "&" would mark the next letter as the item's key.
    items.Greyscale[index] =
        caption.isEmpty()
            ? items.GreyScalemenu->addSeparator()
            : addMenuItem(*items.GreyScalemenu, main,
                          caption.replace(QLatin1Char('&'), QStringLiteral("&&")), {},
                          [index](WindowHost& window) { Greyscale_Click(window, index); });
  }
  menu.addSeparator();
  items.TurnMenu = menu.addMenu(QCoreApplication::translate("ImageMenu", "&Girar"));
  const auto turnItem = [&](Turn turn) {
    return addMenuItem(*items.TurnMenu, main, turnCaption(turn), {},
                       [turn](WindowHost& window) { TurnImage_Click(window, turn); });
  };
  items.TurnRight = turnItem(Turn::Right);
  items.TurnLeft = turnItem(Turn::Left);
  items.TurnHalf = turnItem(Turn::Half);
  items.FlipMenu = menu.addMenu(QCoreApplication::translate("ImageMenu", "&Voltear"));
  const auto flipItem = [&](Flip direction) {
    return addMenuItem(*items.FlipMenu, main, flipCaption(direction), {},
                       [direction](WindowHost& window) { FlipImage_Click(window, direction); });
  };
  items.FlipHorizontal = flipItem(Flip::Horizontal);
  items.FlipVertical = flipItem(Flip::Vertical);
  menu.addSeparator();
  items.ImageSize =
      addMenuItem(menu, main, QCoreApplication::translate("ImageMenu", "&Imagen y Tamaño"), {},
                  [](WindowHost& window) { window.ImageSize_Click(); });
  items.CanvasSize =
      addMenuItem(menu, main, QCoreApplication::translate("ImageMenu", "Tamaño del &lienzo..."), {},
                  [](WindowHost& window) { window.CanvasSize_Click(); });
  greyWhileShown(
      menu, [&main, &items] { ImageDropDown(main, items); },
      {items.InvertImage, items.GreyScalemenu->menuAction(), items.TurnMenu->menuAction(),
       items.FlipMenu->menuAction(), items.ImageSize, items.CanvasSize});
}

void ImageDropDown(WindowHost& main, const ImageMenu& items) {
  const bool open = main.activeDocument() != nullptr;
  for (QAction* action :
       {items.InvertImage, items.GreyScalemenu->menuAction(), items.TurnMenu->menuAction(),
        items.FlipMenu->menuAction(), items.ImageSize, items.CanvasSize})
    action->setEnabled(open);
}

}  // namespace pm
