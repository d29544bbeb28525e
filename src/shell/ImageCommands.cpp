#include "shell/ImageCommands.h"

#include <QAction>
#include <QPointer>
#include <algorithm>

#include "document/UndoCopy.h"
#include "image/Invert.h"
#include "image/Tones.h"
#include "shell/LongCommand.h"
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
  return document.model().SelectArea.Visible ? document.model().BufferSelected
                                             : document.model().Buffer;
}

}  // namespace

void InvertImage_Click(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& target = toneTarget(*document);
  document->model().TakeUndoSnapshot(target);
  invertColours(target.image());
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
}

void Greyscale_Click(frmMain& main, int menuIndex) {
  QPointer<frmPaint> document = main.activeDocument();
  if (!document || !isTone(menuIndex)) return;
  const Tone tone = static_cast<Tone>(menuIndex);
  LongCommand progress(main);
  Surface& target = toneTarget(*document);
  // An undo store of the target's size takes its copy column block by column
  // block in the toning pass itself; any other is made and filled first.
  Surface& undo = document->model().Undo;
  const bool copyInPass = undo.image().size() == target.image().size();
  if (!copyInPass) document->model().TakeUndoSnapshot(target);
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
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
}

void connectImageCommands(frmMain& main) {
  QObject::connect(main.InvertImage, &QAction::triggered, &main,
                   [&main] { InvertImage_Click(main); });
  for (int index = 0; index < static_cast<int>(main.Greyscale.size()); ++index) {
    if (!isTone(index)) continue;
    QObject::connect(main.Greyscale[index], &QAction::triggered, &main,
                     [&main, index] { Greyscale_Click(main, index); });
  }
}

}  // namespace pm
