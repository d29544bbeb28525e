// The drop-down buttons of the option bars and the value selector they open.

#include <QLabel>

#include "options/HandDrawnButton.h"
#include "options/OptionValues.h"
#include "options/frmControls.h"
#include "options/frmSelector.h"
#include "platform/Rounding.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kSelectorTopTwips = 420;
// The pop-up's right edge lies this far right of its drop-down's right edge
// within the bar.
constexpr int kSelectorOverhang = 16;
constexpr int kSelectorMinLeftMarginTwips = 60;

}  // namespace

void frmControls::DrawButton(int i, bool down) {
  if (i < 0 || i >= static_cast<int>(CmdDropDown.size())) return;
  if (HandDrawnButton* button = CmdDropDown[i])
    button->setLook(down ? ButtonLook::Sunken : ButtonLook::Raised, ButtonEdges::DropDown);
  if (down) return;
  // A drop-down going up closes an open font or font-style list.
  if (FontsOpen) ShowHideFonts();
  if (FontStyleOpen) ShowHideFontStyle();
}

void frmControls::UnClickButton() {
  for (int i = 0; i < kSelectorCount; ++i) {
    DropDownPressed[i] = false;
    DrawButton(i, false);
  }
  if (frmSelector* selector = selector_) selector->hide();
}

// A second drop-down moves the open pop-up without hiding it first.
void frmControls::ClickDropDown(int i) {
  if (i < 0 || i >= kSelectorCount) return;
  if (DropDownPressed[i]) {
    UnClickButton();
    return;
  }
  for (int j = 0; j < kSelectorCount; ++j) {
    if (j == i) continue;
    DropDownPressed[j] = false;
    DrawButton(j, false);
  }
  DropDownPressed[i] = true;
  DrawButton(i, true);
  ShowSelector(i);
}

// The pop-up sits just under the top bar, its right edge 16 pixels right of
// the drop-down's (measured within the bar), never further left than 4
// pixels short of the tool column's right edge. The rule works in twips.
void frmControls::ShowSelector(int i) {
  frmSelector* selector = selector_;
  HandDrawnButton* button = CmdDropDown[i];
  if (!selector || !button) return;

  double left = roundHalfEven((button->x() + button->width() + kSelectorOverhang) * kTwipsPerPixel -
                              static_cast<double>(selector->width()) * kTwipsPerPixel);
  const double leftmost = main_.LeftBar->width() * kTwipsPerPixel - kSelectorMinLeftMarginTwips;
  if (left < leftmost) left = leftmost;
  selector->move(roundToInt(left / kTwipsPerPixel), kSelectorTopTwips / kTwipsPerPixel);

  const SelectorRecord& record = main_.state().SelectorValue[i];
  selector->placeThumbFor(record);
  if (QLabel* label = main_.lblSelector[i]) label->setText(selectorCaption(i, record.Value));

  selector->show();
  selector->raise();
  selector->ScrollBlock->setFocus();
  selector->setSelectorIndex(i);
}

}  // namespace pm
