#pragma once

#include <QImage>

#include "platform/PictureBox.h"

namespace pm {

// The three looks every hand-drawn button has: flat at rest, raised under
// the pointer, sunken while it stands for the current choice.
enum class ButtonLook { Flat, Raised, Sunken };

// The drop-down, font and text-action buttons draw their edges one pixel
// longer at the top, left and bottom.
enum class ButtonEdges { Standard, DropDown };

// Applies a look to a surface: the background first, then the edges, drawn
// with the surface's own line operation in its inner pixels.
void drawButtonLook(Surface& surface, ButtonLook look, ButtonEdges edges = ButtonEdges::Standard);
// The two halves of a look, for buttons that show a picture in between.
Colour buttonBackground(ButtonLook look);
void drawButtonEdges(Surface& surface, ButtonLook look, ButtonEdges edges);

// A picture box that shows a picture (a tool icon, say) over one of the looks.
class HandDrawnButton : public PictureBox {
  Q_OBJECT
 public:
  explicit HandDrawnButton(QWidget* parent, const QImage& picture = {});

  // Redraws only when the look or the edges change.
  void setLook(ButtonLook look, ButtonEdges edges = ButtonEdges::Standard);
  ButtonLook look() const { return look_; }

  // Hover feedback for a button that stands for a choice: while `*pressed`
  // is false the button looks raised with the pointer over it and flat once
  // the pointer leaves; while it is true the button keeps its look (sunken,
  // for the current choice). The flag must outlive the button. The look
  // follows the pointer's enter and leave events, so an idle program does
  // no work for it.
  void giveHoverFeedback(const bool* pressed);
  // Takes the hover look at once, for a button whose pressed flag has just
  // been cleared: the pointer may be resting on it.
  void showHover();

  // The dotted mark of the button the keyboard rests on, in a row walked
  // with the arrow keys; drawn over the look, never part of it.
  void setFocusMark(bool shown);
  bool focusMark() const { return focusMark_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void redraw();
  void hover(bool pointerOver);

  QImage picture_;
  const bool* pressed_ = nullptr;
  ButtonLook look_ = ButtonLook::Flat;
  ButtonEdges edges_ = ButtonEdges::Standard;
  bool drawn_ = false;
  bool focusMark_ = false;
};

}  // namespace pm
