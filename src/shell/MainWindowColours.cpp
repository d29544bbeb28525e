// The main window's colour methods that other windows call by name; the
// work is done by the colour panel.
#include "color/ColorPanel.h"
#include "shell/frmMain.h"

namespace pm {

void frmMain::SetColorBars() { colors_->SetColorBars(); }

int frmMain::GetSelectedColor() const { return colors_->GetSelectedColor(); }

void frmMain::ApplyColors() { colors_->ApplyColors(); }

}  // namespace pm
