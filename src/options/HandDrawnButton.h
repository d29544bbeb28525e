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

  // Redraws only when the look or the edges change, so a timer may apply a
  // look on every tick without repainting anything.
  void setLook(ButtonLook look, ButtonEdges edges = ButtonEdges::Standard);
  ButtonLook look() const { return look_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void redraw();

  QImage picture_;
  ButtonLook look_ = ButtonLook::Flat;
  ButtonEdges edges_ = ButtonEdges::Standard;
  bool drawn_ = false;
};

}  // namespace pm
