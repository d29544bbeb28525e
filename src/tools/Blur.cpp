// The blur: each press and each move of a drag softens a disc around the
// pointer by averaging small blocks of pixels across it.

#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/BrushDabs.h"
#include "tools/RoundBrush.h"
#include "tools/ToolBranches.h"

namespace pm {

namespace {

constexpr int kSizeSelector = 8;

QRect blurDab(frmPaint& document, QImage& target, int cx, int cy) {
  const BrushSize brush = brushSize(document.main().state().SelectorValue[kSizeSelector].Value);
  return BlurBrush(target, cx, cy, brush.size, brush.rings);
}

}  // namespace

void blurBranch(const ToolEvent& e) { roundBrushBranch(e, blurDab); }

}  // namespace pm
