#include "image/ImageCommands.h"

#include <QAction>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "image/Invert.h"
#include "image/Tones.h"
#include "platform/Dialogs.h"
#include "selection/FloatingSelection.h"
#include "selection/RubberBand.h"
#include "shell/CanvasView.h"
#include "shell/LongCommand.h"
#include "shell/Undo.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// Columns toned between two looks at the progress. Each row of a block is a
// page of pixels read and written straight through; narrower blocks cost
// more in memory traffic than the bar gains in smoothness (the bar is
// redrawn at most 60 times a second anyway).
constexpr int kColumnsPerBlock = 1024;

Surface& toneTarget(frmPaint& document) {
  return document.SelectArea.Visible ? document.BufferSelected : document.Buffer;
}

}  // namespace

void InvertImage_Click(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& target = toneTarget(*document);
  TakeUndoSnapshot(*document, target);
  invertColours(target.image());
  RefreshView(*document, document->Buffer, 0, 0, document->ZoomPercent);
}

void Greyscale_Click(frmMain& main, int menuIndex) {
  QPointer<frmPaint> document = main.activeDocument();
  if (!document || !isTone(menuIndex)) return;
  const Tone tone = static_cast<Tone>(menuIndex);
  LongCommand progress(main);
  Surface& target = toneTarget(*document);
  // An undo store of the target's size takes its copy column block by column
  // block in the toning pass itself; any other is made and filled first.
  Surface& undo = document->Undo;
  const bool copyInPass = undo.image().size() == target.image().size();
  if (!copyInPass) TakeUndoSnapshot(*document, target);
  const int width = target.ScaleWidth();
  for (int x = 0; x < width;) {
    const int end = std::min(width, x + kColumnsPerBlock);
    toneColumns(target.image(), x, end, tone, copyInPass ? &undo.image() : nullptr);
    x = end;
    // The bar shows the last column finished, so it ends at (W - 1) / W.
    progress.advance(static_cast<double>(x - 1) / width);
    // Events run while the pass goes on; should the window go meanwhile,
    // there is nothing left to tone or show.
    if (!document) return;
  }
  if (width > 0) progress.finish(static_cast<double>(width - 1) / width);
  RefreshView(*document, document->Buffer, 0, 0, document->ZoomPercent);
}

namespace {

// The floating selection takes the turned pixels in place of its own, its
// top-left corner staying; what lay under it goes back first and what lies
// under its new outline is recorded for the next move.
void turnSelection(frmPaint& document, const QImage& pixels) {
  restoreUnderSelection(document);
  Surface& selection = document.BufferSelected;
  const double left = selection.Left, top = selection.Top;
  selection.setPicture(pixels);
  selection.Move(left, top, pixels.width(), pixels.height());
  Surface& back = document.SelectedBack;
  back.setPicture(QImage(pixels.size(), QImage::Format_RGB32));
  back.Move(left, top, pixels.width(), pixels.height());
  saveUnderSelection(document);
  const double k = document.ZoomPercent / 100;
  showOverlay(document, document.SelectArea,
              QRectF(left * k, top * k, pixels.width() * k, pixels.height() * k));
}

// The image takes the turned pixels; the canvas follows at the zoom.
void turnWholeImage(frmPaint& document, const QImage& pixels) {
  document.Buffer.setPicture(pixels);
  const double k = document.ZoomPercent / 100;
  document.PaintArea->setOuterSize(k * pixels.width() + 2, k * pixels.height() + 2);
  document.layoutPass();
  document.RealignZoom(-1, -1);
}

}  // namespace

void TurnImage_Click(frmMain& main, Turn turn) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  const bool floating = document->SelectArea.Visible;
  Surface& target = floating ? document->BufferSelected : document->Buffer;
  const QImage pixels = turned(target.image(), turn);
  if (pixels.isNull()) {
    if (!target.image().isNull())
      main.dialogs().messageBox(
          &main,
          QStringLiteral("There is not enough memory to turn the image (%1 x %2 pixels).")
              .arg(target.ScaleWidth())
              .arg(target.ScaleHeight()),
          MsgButtons::Ok, MsgIcon::Warning, QStringLiteral("Girar"));
    return;
  }
  ShareIntoUndo(*document, target);
  if (floating)
    turnSelection(*document, pixels);
  else
    turnWholeImage(*document, pixels);
  document->Dirty = true;
  RefreshView(*document, document->Buffer, 0, 0, document->ZoomPercent);
}

void FlipImage_Click(frmMain& main, Flip direction) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& target = toneTarget(*document);
  // The mirror image goes into a new store and the old one becomes the undo
  // copy: one pass over the pixels instead of a copy and then a flip. With
  // no memory for it the image is flipped where it is.
  const QImage pixels = flipped(target.image(), direction);
  if (pixels.isNull()) {
    TakeUndoSnapshot(*document, target);
    flip(target.image(), direction);
  } else {
    ShareIntoUndo(*document, target);
    target.setPicture(pixels);
  }
  document->Dirty = true;
  RefreshView(*document, document->Buffer, 0, 0, document->ZoomPercent);
}

void connectImageCommands(frmMain& main) {
  const std::pair<QAction*, Turn> turns[] = {
      {main.TurnRight, Turn::Right}, {main.TurnLeft, Turn::Left}, {main.TurnHalf, Turn::Half}};
  for (const auto& entry : turns)
    QObject::connect(entry.first, &QAction::triggered, &main,
                     [&main, turn = entry.second] { TurnImage_Click(main, turn); });
  const std::pair<QAction*, Flip> flips[] = {{main.FlipHorizontal, Flip::Horizontal},
                                             {main.FlipVertical, Flip::Vertical}};
  for (const auto& entry : flips)
    QObject::connect(entry.first, &QAction::triggered, &main,
                     [&main, direction = entry.second] { FlipImage_Click(main, direction); });
  QObject::connect(main.InvertImage, &QAction::triggered, &main,
                   [&main] { InvertImage_Click(main); });
  for (int index = 0; index < static_cast<int>(main.Greyscale.size()); ++index) {
    if (!isTone(index)) continue;
    QObject::connect(main.Greyscale[index], &QAction::triggered, &main,
                     [&main, index] { Greyscale_Click(main, index); });
  }
}

}  // namespace pm
