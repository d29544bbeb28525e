// The hover feedback of the tool column and of the option bars' style rows:
// the button under the pointer looks raised, the others flat, and the button
// of the current choice stays sunken. Each button follows the pointer's
// enter and leave events; nothing polls the pointer.

#include "options/HoverButtons.h"

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "tools/PanelHost.h"

namespace pm {

void giveRowHoverFeedback(std::span<HandDrawnButton* const> row,
                          const std::array<bool, 21>& pressed) {
  for (std::size_t i = 0; i < row.size(); ++i)
    if (row[i]) row[i]->giveHoverFeedback(&pressed[i]);
}

void frmControls::giveStyleRowsHoverFeedback() {
  AppState& s = main_.state();
  giveRowHoverFeedback(Cmd, s.ShapeStylePressed);
  giveRowHoverFeedback(Cmd2, s.ShapeStylePressed);
  giveRowHoverFeedback(Cmd3, s.PenStylePressed);
  giveRowHoverFeedback(Cmd4, s.BrightenStylePressed);
  giveRowHoverFeedback(Cmd5, s.SelectShapePressed);
  giveRowHoverFeedback(Cmd6, s.EraserStylePressed);
}

}  // namespace pm
