// Making a tool current. The drawing code never changes the tool; it only
// reads CurrentTool.

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "platform/Rounding.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextSurfaces.h"
#include "shell/view/frmPaint.h"
#include "shell/window/frmMain.h"
#include "tools/ToolTable.h"

namespace pm {

// Re-selecting the current tool runs every step again, which leaves its
// button sunken.
void frmMain::SelectTool(int tool) {
  if (tool < 0 || tool >= kToolCount) return;
  AppState& s = state_;
  // The tool that began a drag finishes it; the next tool never acts on a
  // half-made one.
  if (frmPaint* document = activeDocument()) document->endDrag();
  if (controls_) {
    controls_->DrawToolbar[s.CurrentTool]->hide();
    controls_->DrawToolbar[tool]->show();
  }

  // The old tool's button goes flat, or raised where the pointer rests on
  // it (a tool chosen by its letter).
  s.ToolPressed[s.CurrentTool] = false;
  Cmd[s.CurrentTool]->showHover();
  s.ToolPressed[tool] = true;
  s.CurrentTool = tool;
  Cmd[tool]->setLook(ButtonLook::Sunken);

  // Only the active document's canvas changes now; the others follow on the
  // pointer's next move over them.
  if (frmPaint* document = activeDocument()) {
    if (tool != kCursorTool)
      document->PaintArea->setCursor(MyCursor[tool]);
    else
      document->PaintArea->unsetCursor();
  }

  // The current tool's option bar may have changed width.
  placeCoordsInfo();

  // Leaving the text tool drops text typed but not applied.
  if (tool != kTextTool)
    if (frmPaint* document = activeDocument()) discardText(*document);

  if (controls_) controls_->UnClickButton();
}

// The coordinates panel never covers the current tool's option bar.
int frmMain::optionBarRight() const {
  if (!controls_) return 0;
  const QWidget* bar = controls_->DrawToolbar[state_.CurrentTool];
  return roundToInt(bar->x() + bar->width());
}

}  // namespace pm
