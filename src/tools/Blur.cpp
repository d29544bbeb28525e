// The blur: each press and each move of a drag softens a disc around the
// pointer by averaging small blocks of pixels across it.

#include "tools/AppState.h"
#include "tools/BrushDabs.h"
#include "tools/RoundBrush.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kSizeSelector = 8;

QRect blurDab(ToolContext& context, QImage& target, int cx, int cy) {
  const BrushSize brush = brushSize(context.settings().SelectorValue[kSizeSelector].Value);
  return BlurBrush(target, cx, cy, brush.size, brush.rings);
}

}  // namespace

void blurBranch(const ToolEvent& e) { roundBrushBranch(e, blurDab); }

}  // namespace pm
