#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "platform/Colour.h"

class QLabel;
class QWidget;

namespace pm {

class PictureBox;
class frmColor;
class PanelHost;

// The foreground and background colour and the controls around them: swap,
// reset and the gradient scale beside the chips on the tool column, and the
// RGB panel with its bar chips, ramps and thumbs on the right-hand column.
// The colours themselves live only in the chips SelColor[0..1].
class ColorPanel : public QObject {
  Q_OBJECT
 public:
  ColorPanel(PanelHost& main, QObject* parent);
  ~ColorPanel() override;

  // Colour panel on the tool column, beside the main window's chips.
  PictureBox* ShiftColors = nullptr;
  PictureBox* RestoreColors = nullptr;
  PictureBox* Gradient = nullptr;

  // RGB panel on the right-hand column.
  QWidget* SwatchesBg = nullptr;
  std::array<PictureBox*, 2> ColorBlend{};
  std::array<PictureBox*, 3> ColorBar{};
  std::array<PictureBox*, 3> ColorScroll{};
  std::array<QLabel*, 3> lblColor{};

  // Which chip the bars edit: 0 foreground, 1 background.
  int SelectedColor = 0;
  bool BarDragging = false;
  int BarDragX = 0;

  // Brings bars, labels, bar chips and the edited chip into agreement: from
  // the thumbs during a drag, from the edited chip otherwise.
  void SetColorBars();
  int GetSelectedColor() const { return SelectedColor; }
  void DrawGradientScale();
  // What every command that sets a chip runs afterwards.
  void ApplyColors();
  void UpdateDocumentColors();

  // The real left edge of a thumb in the RGB panel; the widget shows it
  // rounded to a pixel, but the bars compute with the value that was set.
  double thumbLeft(int bar) const;

  // The colour picker, or null before its first opening.
  frmColor* picker() const { return frmColor_.get(); }

  // Event handlers of the controls.
  void SelColor_Click(int index);
  void ColorBlend_Click(int index);
  void ColorScroll_MouseDown(int bar, double x);
  void ColorScroll_MouseMove(int bar, double x);
  void ColorScroll_MouseUp(int bar);
  void Gradient_MouseDown(Qt::MouseButton button, double x, double y);
  void ShiftColors_Click();
  void RestoreColors_Click();

 private:
  void buildColorPanel();
  void buildRgbPanel();
  void placeThumb(int bar, double left);
  PictureBox& chip(int index) const;

  PanelHost& main_;
  std::unique_ptr<frmColor> frmColor_;
};

}  // namespace pm
