#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace pm {

class PictureBox;
class PanelHost;
class frmControls;

// The font-style list: a borderless child of the main window that opens
// under the text tool's style button with the four styles, each written in
// its own style.
class frmFontStyle : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 113;
  static constexpr int kHeight = 50;
  static constexpr int kStyleCount = 4;

  frmFontStyle(PanelHost& main, frmControls& controls);

  PictureBox* StyleBg = nullptr;
  std::array<QLabel*, kStyleCount> lblStyle{};
  // The highlighted entry. It starts at " Normal" without showing it, so
  // " Normal" lights up only once the pointer has been on another entry.
  int HotStyle = 0;

  // The pointer over style i, and the click on it.
  void HighlightStyle(int i);
  void ChooseStyle(int i);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int styleIndexOf(QObject* label) const;

  PanelHost& main_;
  frmControls& controls_;
  int pressedStyle_ = -1;
};

}  // namespace pm
