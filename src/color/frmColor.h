#pragma once

#include <QWidget>
#include <array>

#include "platform/Colour.h"

class QLabel;
class QPushButton;

namespace pm {

class PictureBox;
class PanelHost;

// The colour picker "Seleccion de color": a hue bar and a saturation-
// brightness field for the chip chosen by ColorTarget. It is made at its
// first opening and afterwards only hidden and shown, so the hue, the field,
// the marker and the last pick stay as the user left them.
class frmColor : public QWidget {
  Q_OBJECT
 public:
  explicit frmColor(PanelHost& main);

  // Shows the dialog; the first showing draws the bar and the field.
  void open();

  QLabel* lblTitle = nullptr;
  PictureBox* ColorSel = nullptr;       // the field, 255 x 255 inside its border
  std::array<QWidget*, 2> SelObject{};  // the pick marker: black ring, white ring
  PictureBox* ColorMap = nullptr;       // the hue bar, 255 high inside its border
  QWidget* Line1 = nullptr;             // the hue marker line
  PictureBox* NewColor = nullptr;
  PictureBox* OldColor = nullptr;
  std::array<QLabel*, 3> lblRGB{};
  std::array<QPushButton*, 2> Command1{};  // 0 "Cancelar", 1 "Vale"

  bool MapDragging = false;
  bool FieldDragging = false;

  void DrawHueBar();
  void DrawColorField(Colour hue);
  void PickFieldColor(float x, float y);

  // Positions as the dialog's logic sees them, in the field's and the bar's
  // inner pixels; the widgets show them rounded.
  QPointF markerPosition(int ring) const { return marker_[ring]; }
  double lineY() const { return lineY_; }

  // Event handlers; positions are in the control's inner pixels.
  void ColorMap_MouseDown(double y);
  void ColorMap_MouseMove(double y);
  void ColorMap_MouseUp(double y);
  void ColorSel_MouseDown(double x, double y);
  void ColorSel_MouseMove(double x, double y);
  void ColorSel_MouseUp(double x, double y);
  void Command1_Click(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void moveMarker(int ring, double x, double y);
  void placeLine(double y);
  void setInputEnabled(bool enabled);
  double clampToField(double v, bool horizontal) const;

  PanelHost& main_;
  bool loaded_ = false;
  std::array<QPointF, 2> marker_{};
  double lineY_ = 0;
};

}  // namespace pm
