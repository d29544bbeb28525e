#include "shell/commands/ImageCommands.h"

#include <QAction>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "document/FloatingSelection.h"
#include "document/UndoCopy.h"
#include "image/Invert.h"
#include "image/Tones.h"
#include "platform/Dialogs.h"
#include "shell/commands/LongCommand.h"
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
  document->model().recordState(QStringLiteral("Invertir imagen"));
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
  document->model().recordState(
      main.Greyscale[menuIndex]->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
}

namespace {

// The floating selection takes the turned pixels in place of its own, its
// top-left corner staying; what lay under it goes back first and what lies
// under its new outline is recorded for the next move.
void turnSelection(frmPaint& document, const QImage& pixels) {
  restoreUnderSelection(document.model());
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
          QStringLiteral("There is not enough memory to turn the image (%1 x %2 pixels).")
              .arg(target.ScaleWidth())
              .arg(target.ScaleHeight()),
          MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("Girar"));
    return;
  }
  document->model().TakeUndoSnapshot(target);
  if (floating)
    turnSelection(*document, pixels);
  else
    turnWholeImage(*document, pixels);
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
  if (!floating)
    document->PaintArea->reducedCopyMoved([turn](QImage& copy) { copy = turned(copy, turn); });
  const QAction* item = turn == Turn::Right  ? main.TurnRight
                        : turn == Turn::Left ? main.TurnLeft
                                             : main.TurnHalf;
  document->model().recordState(QStringLiteral("Girar ") + item->text());
}

void FlipImage_Click(WindowHost& main, Flip direction) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& target = toneTarget(*document);
  document->model().TakeUndoSnapshot(target);
  flip(target.image(), direction);
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
  if (&target == &document->model().Buffer)
    document->PaintArea->reducedCopyMoved([direction](QImage& copy) { flip(copy, direction); });
  const QAction* item = direction == Flip::Horizontal ? main.FlipHorizontal : main.FlipVertical;
  document->model().recordState(QStringLiteral("Voltear ") + item->text());
}

void connectImageCommands(WindowHost& main) {
  const std::pair<QAction*, Turn> turns[] = {
      {main.TurnRight, Turn::Right}, {main.TurnLeft, Turn::Left}, {main.TurnHalf, Turn::Half}};
  for (const auto& entry : turns)
    QObject::connect(entry.first, &QAction::triggered, &main.mainWidget(),
                     [&main, turn = entry.second] { TurnImage_Click(main, turn); });
  const std::pair<QAction*, Flip> flips[] = {{main.FlipHorizontal, Flip::Horizontal},
                                             {main.FlipVertical, Flip::Vertical}};
  for (const auto& entry : flips)
    QObject::connect(entry.first, &QAction::triggered, &main.mainWidget(),
                     [&main, direction = entry.second] { FlipImage_Click(main, direction); });
  QObject::connect(main.InvertImage, &QAction::triggered, &main.mainWidget(),
                   [&main] { InvertImage_Click(main); });
  for (int index = 0; index < static_cast<int>(main.Greyscale.size()); ++index) {
    if (!isTone(index)) continue;
    QObject::connect(main.Greyscale[index], &QAction::triggered, &main.mainWidget(),
                     [&main, index] { Greyscale_Click(main, index); });
  }
}

}  // namespace pm
