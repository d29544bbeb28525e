#pragma once

#include <QStringList>
#include <QWidget>

#include "options/FontNames.h"

class QScrollBar;

namespace pm {

class FontRows;
class PictureBox;
class PanelHost;
class frmControls;

// The font list: a borderless child of the main window that opens under the
// text tool's font button and shows every screen font by name and as a
// sample of itself. Made at start-up, where it only sorts the names and
// names the first one on the bar; its entries are measured the first time it
// opens, so many installed fonts do not slow the start.
class frmFonts : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 165;
  static constexpr int kHeight = 207;
  static constexpr int kScrollBarWidth = 17;

  frmFonts(PanelHost& main, frmControls& controls, const FontSource& source);

  PictureBox* FontBg = nullptr;  // the bordered list area
  QScrollBar* VScroll1 = nullptr;
  FontRows* FontScroll = nullptr;
  // The highlighted entry, -1 for none.
  int HotFont = -1;

  const QStringList& names() const { return names_; }
  // Measures and lays out the entries once; later calls do nothing. The list
  // shrinks to its entries when they all fit, and scrolls otherwise.
  void buildEntries();
  bool entriesBuilt() const { return built_; }
  // The inner area of FontBg, which holds the entries and the scroll bar.
  QWidget* listArea() const { return listArea_; }

  // The pointer over entry i, and the click on it.
  void HighlightFont(int i);
  void ChooseFont(int i);

 protected:
  // The wheel scrolls the list wherever the pointer is over it, not only
  // over its scroll bar.
  void wheelEvent(QWheelEvent* event) override;

 private:
  PanelHost& main_;
  frmControls& controls_;
  QStringList names_;
  QWidget* listArea_ = nullptr;
  bool built_ = false;
};

}  // namespace pm
