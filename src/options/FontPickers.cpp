// The text tool's font and font-style buttons and the two lists they open.
// At most one of the two lists, and never the value selector with them, is
// open at a time.

#include <QLabel>

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "options/frmFontStyle.h"
#include "options/frmFonts.h"
#include "platform/Rounding.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kListTopTwips = 390;
constexpr int kMinLeftMarginTwips = 60;

}  // namespace

QString frmControls::chosenFontName() const { return LblFont->text().mid(1); }

void frmControls::ShowHideFonts() {
  frmFonts* fonts = fonts_;
  if (FontsOpen) {
    FontsOpen = false;
    CmdFont->setLook(ButtonLook::Raised, ButtonEdges::DropDown);
    if (fonts) fonts->hide();
    return;
  }
  CmdFont->setLook(ButtonLook::Sunken, ButtonEdges::DropDown);
  ShowFontList();
  // Releasing the drop-downs closes the value selector and, on the way, an
  // open style list; the style list is then closed outright either way.
  UnClickButton();
  FontStyleOpen = true;
  ShowHideFontStyle();
  FontsOpen = true;
}

void frmControls::ShowHideFontStyle() {
  frmFontStyle* styles = fontStyles_;
  if (FontStyleOpen) {
    FontStyleOpen = false;
    CmdFontStyle->setLook(ButtonLook::Raised, ButtonEdges::DropDown);
    if (styles) styles->hide();
    return;
  }
  CmdFontStyle->setLook(ButtonLook::Sunken, ButtonEdges::DropDown);
  ShowFontStyleList();
  // With the font list still marked open, releasing the drop-downs closes it
  // and raises its button.
  UnClickButton();
  FontsOpen = false;
  if (frmFonts* fonts = fonts_) fonts->hide();
  FontStyleOpen = true;
}

void frmControls::ShowFontList() {
  frmFonts* fonts = fonts_;
  if (!fonts) return;
  fonts->buildEntries();
  showListUnder(*fonts, *CmdFont);
}

void frmControls::ShowFontStyleList() {
  if (frmFontStyle* styles = fontStyles_) showListUnder(*styles, *CmdFontStyle);
}

// The list's right edge lies one pixel right of its button's and its top
// just under the top bar, but never further left than 4 pixels short of the
// tool column's right edge. The rule works in twips.
void frmControls::showListUnder(QWidget& list, const QWidget& button) {
  const QWidget* bar = DrawToolbar[main_.state().CurrentTool];
  double x = roundHalfEven((button.width() + button.x() + bar->x() + 1) * kTwipsPerPixel -
                           static_cast<double>(list.width()) * kTwipsPerPixel);
  const double leftmost = main_.LeftBar->width() * kTwipsPerPixel - kMinLeftMarginTwips;
  if (leftmost > x) x = leftmost;
  list.move(roundToInt(x / kTwipsPerPixel), kListTopTwips / kTwipsPerPixel);
  list.show();
  list.raise();
}

}  // namespace pm
