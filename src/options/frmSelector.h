#pragma once

#include "platform/PictureBox.h"
#include "tools/AppState.h"

namespace pm {

class PanelHost;

// The value selector: one small slider shared by every numeric tool option.
// A borderless child of the main window that opens under a drop-down of the
// option bars; its thumb sets the option value live while dragged. The
// selector it edits is the decimal index in its Tag.
class frmSelector : public PictureBox {
  Q_OBJECT
 public:
  static constexpr int kWidth = 133;
  static constexpr int kHeight = 29;

  explicit frmSelector(PanelHost& main);

  PictureBox* ScrollBar = nullptr;    // the track
  PictureBox* ScrollBlock = nullptr;  // the thumb
  bool Dragging = false;
  int DragX = 0;

  // The selector being edited, or -1 before the pop-up first opens.
  int selectorIndex() const;
  void setSelectorIndex(int index);

  // Where the thumb's left edge may run: from trackLeft() over travel()
  // pixels. The thumb's exact left edge is kept as a real number.
  double trackLeft() const;
  double travel() const;
  double thumbLeft() const;
  void placeThumb(double left);
  // The thumb where dragging it would give the record's value.
  void placeThumbFor(const SelectorRecord& record);

  // The pop-up's and the thumb's frame: a window-frame outline, highlight
  // along the top and left, shadow just inside the bottom and right.
  void DrawFrames();

  // Turns the thumb position into the value of the selector being edited.
  void CalcPos();

  // The thumb's mouse handlers; x is in thumb pixels.
  void ScrollBlock_MouseDown(double x);
  void ScrollBlock_MouseMove(double x);
  void ScrollBlock_MouseUp();

 protected:
  // The arrow keys on the thumb step the value by one whole value, Page Up
  // and Page Down by ten: every value of the range can be reached, though
  // the thumb's pixels skip some.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  PanelHost& main_;
};

}  // namespace pm
