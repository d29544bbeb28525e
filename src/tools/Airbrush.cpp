// The airbrush: each press and each move of a drag tints a disc around the
// pointer towards the foreground colour of that moment, most at the centre
// and not at all at the rim; dabs on the same place build the colour up.

#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/BrushDabs.h"
#include "tools/RoundBrush.h"
#include "tools/ToolBranches.h"

namespace pm {

namespace {

constexpr int kPressureSelector = 0;
constexpr int kSizeSelector = 2;

QRect airbrushDab(frmPaint& document, QImage& target, int cx, int cy) {
  frmMain& main = document.main();
  const AppState& state = main.state();
  const BrushSize brush = brushSize(state.SelectorValue[kSizeSelector].Value);
  return AirbrushDab(target, cx, cy, brush.size, brush.rings,
                     state.SelectorValue[kPressureSelector].Value, main.foregroundColour());
}

}  // namespace

void airbrushBranch(const ToolEvent& e) { roundBrushBranch(e, airbrushDab); }

}  // namespace pm
