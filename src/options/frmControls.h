#pragma once

#include <QWidget>
#include <array>
#include <vector>

#include "platform/Surface.h"
#include "tools/ToolTable.h"

class QLabel;

namespace pm {

class HandDrawnButton;
class PictureBox;
class PanelHost;
class frmFonts;
class frmFontStyle;
class frmSelector;

// The form that carries the option bars, one per tool,, the drop-down state and
// the value selector's entry points. The form itself is never shown:
// InitInterface moves its bars into the main window's top bar, where the
// current tool's bar is shown.
class frmControls : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kBarLeft = 5;
  static constexpr int kBarTop = 3;
  static constexpr int kBarHeight = 29;

  frmControls(PanelHost& main, QWidget* parent);
  // The pop-ups the bars open: the value selector and the two font lists,
  // made after the bars and given to them here.
  void attachPopups(frmSelector* selector, frmFonts* fonts, frmFontStyle* fontStyles);
  frmSelector* selector() const { return selector_; }
  frmFonts* fonts() const { return fonts_; }
  frmFontStyle* fontStyles() const { return fontStyles_; }

  // One bar per tool, each starting with the tool's icon.
  std::array<QWidget*, kToolCount> DrawToolbar{};
  std::array<PictureBox*, kToolCount> ToolIcon{};

  // Style rows: rectangle and circle (ShapeStyle), pen (PenStyle), brighten
  // (BrightenStyle), eraser (EraserStyle). Button i stands for the style value i.
  std::array<HandDrawnButton*, 3> Cmd{};
  std::array<HandDrawnButton*, 3> Cmd2{};
  std::array<HandDrawnButton*, 2> Cmd3{};
  std::array<HandDrawnButton*, 2> Cmd4{};
  // Select Area's shapes (SelectShape), and the wand's tolerance caption,
  // value and drop-down, shown while the wand is chosen.
  std::array<HandDrawnButton*, 4> Cmd5{};
  std::vector<QWidget*> WandOptions;
  std::array<HandDrawnButton*, 2> Cmd6{};  // the eraser's square and round tips

  // The value selector's drop-downs (0..11 exist) and whether each is down.
  std::array<HandDrawnButton*, 12> CmdDropDown{};
  std::array<bool, 12> DropDownPressed{};

  // The gradient's angle and the text tool's font choice, with the font
  // pickers' buttons and the text action buttons ("Apply Text", "Cancel
  // Text").
  QLabel* lblAngle = nullptr;
  QLabel* LblFont = nullptr;
  QLabel* lblFontStyle = nullptr;
  HandDrawnButton* CmdFont = nullptr;
  HandDrawnButton* CmdFontStyle = nullptr;
  std::array<HandDrawnButton*, 2> CmdButton{};
  // The action buttons: the press sinks the button; the release, of any
  // mouse button and wherever the pointer has gone, raises it and applies
  // (0) or cancels (1) the text.
  void CmdButton_MouseDown(int i);
  void CmdButton_MouseUp(int i);
  // Set while the font list or the font-style list is open.
  bool FontsOpen = false;
  bool FontStyleOpen = false;

  // Drop-down i sunken (down) or raised; raising also closes an open font
  // or font-style list.
  void DrawButton(int i, bool down);
  // Releases every drop-down and closes the pop-ups.
  void UnClickButton();
  // The click on drop-down i: opens the value selector under it, moves it
  // there from another drop-down, or closes it when i is already down.
  void ClickDropDown(int i);
  // Places, fills and shows the value selector for selector i.
  void ShowSelector(int i);

  // The font and font-style buttons' click: each opens its list (closing
  // the other list and the value selector) or closes it when open.
  void ShowHideFonts();
  void ShowHideFontStyle();
  // Place and show one list under its button.
  void ShowFontList();
  void ShowFontStyleList();
  // The text font: the font label's caption without its leading space.
  QString chosenFontName() const;

  // Scratch surface for the clipboard's image on its way into a document; it
  // takes the size of each image loaded into it, and its white back shows
  // through any transparency the image has.
  Surface ClipBoardTemp{FrameKind::None, 1, 1, kWhite};

  PanelHost& main() { return main_; }

 private:
  void buildBars();
  void giveStyleRowsHoverFeedback();
  void showListUnder(QWidget& list, const QWidget& button);

  PanelHost& main_;
  frmSelector* selector_ = nullptr;
  frmFonts* fonts_ = nullptr;
  frmFontStyle* fontStyles_ = nullptr;
};

}  // namespace pm
