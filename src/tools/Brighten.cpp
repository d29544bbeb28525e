// Brighten and darken: each press and each move of a drag moves the pixels
// of a disc around the pointer part of the way to white, or to black with
// the "Darken" style, most at the centre and not at all at the rim.

#include "tools/AppState.h"
#include "tools/BrushDabs.h"
#include "tools/RoundBrush.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kPressureSelector = 1;
constexpr int kSizeSelector = 3;
constexpr int kBrightenStyle = 0;

QRect brightenDab(ToolContext& context, QImage& target, int cx, int cy) {
  const AppState& state = context.settings();
  const BrushSize brush = brushSize(state.SelectorValue[kSizeSelector].Value);
  return BrightenBrush(target, cx, cy, brush.size, brush.rings,
                       state.SelectorValue[kPressureSelector].Value,
                       state.BrightenStyle != kBrightenStyle);
}

}  // namespace

void brightenBranch(const ToolEvent& e) { roundBrushBranch(e, brightenDab); }

}  // namespace pm
