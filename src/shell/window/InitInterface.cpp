// The one-time set-up of the interface, run by the main window's load
// handler. Its steps keep their order.

#include <QCoreApplication>

#include "color/ColorPanel.h"
#include "options/EtchedLine.h"
#include "options/HandDrawnButton.h"
#include "options/OptionValues.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "options/frmSelector.h"
#include "platform/PictureBox.h"
#include "platform/SystemColours.h"
#include "shell/window/frmMain.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

void drawSeparator(PictureBox& split) {
  Surface& s = split.surface();
  const int w = s.ScaleWidth();
  s.DrawWidth = 1;
  s.Line(0, 0, w, 0, systemColour(SystemColour::ButtonShadow));
  s.Line(0, 1, w, 1, systemColour(SystemColour::Highlight3D));
  split.update();
}

// The etched edge that parts a bar's tool icon from the rest of the bar.
void etchRightEdge(PictureBox& icon) {
  Surface& s = icon.surface();
  const int w = s.ScaleWidth(), h = s.ScaleHeight();
  s.DrawWidth = 1;
  s.Line(w - 2, 0, w - 2, h, systemColour(SystemColour::ButtonShadow));
  s.Line(w - 1, 0, w - 1, h, systemColour(SystemColour::Highlight3D));
  icon.update();
}

}  // namespace

void frmMain::InitInterface() {
  // The option bars' form comes first: the font lists name their first
  // entries on its text bar as they load.
  controls_ = new frmControls(*this, this);

  // The value selector and the font lists become children of this window,
  // with a yield after each; the filter hook joins here.
  QCoreApplication::processEvents();
  // Each is given to the bars as soon as it exists, since the yields let
  // clicks on the bars through.
  selector_ = new frmSelector(*this);
  controls_->attachPopups(selector_, fonts_, fontStyles_);
  QCoreApplication::processEvents();
  fonts_ = new frmFonts(*this, *controls_, fontSource_);
  controls_->attachPopups(selector_, fonts_, fontStyles_);
  QCoreApplication::processEvents();
  fontStyles_ = new frmFontStyle(*this, *controls_);
  controls_->attachPopups(selector_, fonts_, fontStyles_);
  QCoreApplication::processEvents();

  selector_->hide();
  fonts_->hide();
  fontStyles_->hide();

  InitSelectors(*this);
  QCoreApplication::processEvents();

  const auto dropDownEdges = ButtonEdges::DropDown;
  controls_->CmdFont->setLook(ButtonLook::Raised, dropDownEdges);
  controls_->CmdFontStyle->setLook(ButtonLook::Raised, dropDownEdges);
  for (HandDrawnButton* button : controls_->CmdButton)
    button->setLook(ButtonLook::Raised, dropDownEdges);
  selector_->DrawFrames();

  SelColor[0]->setBackColor(kBlack);
  SelColor[1]->setBackColor(kWhite);
  colors().DrawGradientScale();

  for (int i = 0; i < static_cast<int>(controls_->CmdDropDown.size()); ++i)
    controls_->DrawButton(i, false);

  new EtchedLine(ColorsBg, Qt::Horizontal);
  new EtchedLine(TopBar, Qt::Horizontal);
  new EtchedLine(CoordsInfo, Qt::Vertical);

  // The bars stay hidden until SelectTool shows one.
  for (int i = 0; i < kToolCount; ++i) {
    QWidget* bar = controls_->DrawToolbar[i];
    bar->setParent(TopBar);
    bar->move(frmControls::kBarLeft, frmControls::kBarTop);
    bar->hide();
    etchRightEdge(*controls_->ToolIcon[i]);
  }

  for (PictureBox* split : SplitH) drawSeparator(*split);
}

}  // namespace pm
