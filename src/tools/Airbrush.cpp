// The airbrush: each press and each move of a drag tints a disc around the
// pointer towards the foreground colour of that moment, most at the centre
// and not at all at the rim; dabs on the same place build the colour up.

#include "tools/AppState.h"
#include "tools/BrushDabs.h"
#include "tools/RoundBrush.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kPressureSelector = 0;
constexpr int kSizeSelector = 2;

QRect airbrushDab(ToolContext& context, QImage& target, int cx, int cy) {
  const AppState& state = context.settings();
  const BrushSize brush = brushSize(state.SelectorValue[kSizeSelector].Value);
  return AirbrushDab(target, cx, cy, brush.size, brush.rings,
                     state.SelectorValue[kPressureSelector].Value, context.foregroundColour());
}

}  // namespace

void airbrushBranch(const ToolEvent& e) { roundBrushBranch(e, airbrushDab); }

}  // namespace pm
