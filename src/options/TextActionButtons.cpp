// "Apply Text" and "Cancel Text" on the text tool's option bar.

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "tools/PanelHost.h"

namespace pm {

void frmControls::CmdButton_MouseDown(int i) {
  if (i < 0 || i >= static_cast<int>(CmdButton.size())) return;
  CmdButton[i]->setLook(ButtonLook::Sunken, ButtonEdges::DropDown);
}

// The button holds the mouse from the press, so the release comes here
// wherever the pointer is, and with whichever button.
void frmControls::CmdButton_MouseUp(int i) {
  if (i < 0 || i >= static_cast<int>(CmdButton.size())) return;
  CmdButton[i]->setLook(ButtonLook::Raised, ButtonEdges::DropDown);
  if (i == 0)
    main_.applyText();
  else
    main_.cancelText();
}

}  // namespace pm
