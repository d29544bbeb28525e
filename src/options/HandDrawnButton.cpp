/*
 * Draws buttons by hand in three looks, storing the result in the picture box's surface. setLook
 * and resizing lead to redraw, which layers background, picture and edges in that order, while
 * hover events choose between raised and flat through setLook. The focus mark stays out of the
 * surface and is painted over it, so showing or hiding it needs no redraw.
 */
#include "options/HandDrawnButton.h"

#include <QPainter>

#include "platform/AccessibleControl.h"
#include "platform/SystemColours.h"

namespace pm {

Colour buttonBackground(ButtonLook look) {
  return systemColour(look == ButtonLook::Sunken ? SystemColour::ScrollBar
                                                 : SystemColour::ButtonFace);
}

void drawButtonEdges(Surface& s, ButtonLook look, ButtonEdges edges) {
  const Colour face = systemColour(SystemColour::ButtonFace);
  const Colour shadow = systemColour(SystemColour::ButtonShadow);
  const Colour highlight = systemColour(SystemColour::Highlight3D);
  const int w = s.ScaleWidth(), h = s.ScaleHeight();
  s.DrawWidth = 1;
  s.drawMode = DrawMode::Normal;
  if (look == ButtonLook::Flat) {
    // Erases whatever edge a raised or sunken look left.
    s.Line(0, 0, w - 1, h - 1, face, LineKind::Box);
    return;
  }
  // Raised is lit from the top left; sunken swaps the two colours.
  const Colour topLeft = look == ButtonLook::Raised ? highlight : shadow;
  const Colour bottomRight = look == ButtonLook::Raised ? shadow : highlight;
  // On a button 24 wide, the top line's end coordinate is 23 for standard edges and 24 for
  // drop-down ones.
  const int extra = edges == ButtonEdges::DropDown ? 1 : 0;
  s.Line(0, 0, w - 1 + extra, 0, topLeft);
  s.Line(0, 0, 0, h - 1 + extra, topLeft);
  s.Line(w - 1, 1, w - 1, h, bottomRight);
  s.Line(extra, h - 1, w - 1 + extra, h - 1, bottomRight);
}

void drawButtonLook(Surface& s, ButtonLook look, ButtonEdges edges) {
  s.setBackColor(buttonBackground(look));
  drawButtonEdges(s, look, edges);
}

HandDrawnButton::HandDrawnButton(QWidget* parent, const QImage& picture)
    : PictureBox(parent, FrameKind::None), picture_(picture) {}

void HandDrawnButton::setLook(ButtonLook look, ButtonEdges edges) {
  // Until the first drawing the surface holds no look, so even a request equal to the default
  // values must go through.
  if (drawn_ && look == look_ && edges == edges_) return;
  look_ = look;
  edges_ = edges;
  // Keeps the control's checked state in step with its look: sunken counts as checked.
  if (isCheckableControl(*this)) setControlChecked(*this, look == ButtonLook::Sunken);
  redraw();
}

void HandDrawnButton::setFocusMark(bool shown) {
  if (focusMark_ == shown) return;
  focusMark_ = shown;
  update();
}

void HandDrawnButton::paintEvent(QPaintEvent* event) {
  PictureBox::paintEvent(event);
  if (!focusMark_) return;
  QPainter p(this);
  QPen dots(QColor(toQRgb(systemColour(SystemColour::WindowText))));
  dots.setStyle(Qt::DotLine);
  p.setPen(dots);
  // A one-pixel pen draws one pixel past the rectangle's width and height, so -3 leaves the same
  // two-pixel margin as on the left and top.
  p.drawRect(rect().adjusted(2, 2, -3, -3));
}

void HandDrawnButton::giveHoverFeedback(const bool* pressed) {
  pressed_ = pressed;
  showHover();
}

void HandDrawnButton::showHover() { hover(underMouse()); }

void HandDrawnButton::enterEvent(QEnterEvent*) { hover(true); }

void HandDrawnButton::leaveEvent(QEvent*) { hover(false); }

void HandDrawnButton::hover(bool pointerOver) {
  // Without a flag there is no hover feedback, and a pressed button keeps its look.
  if (!pressed_ || *pressed_) return;
  setLook(pointerOver ? ButtonLook::Raised : ButtonLook::Flat);
}

// A look covers the whole button, so a new size needs it drawn again.
void HandDrawnButton::resizeEvent(QResizeEvent*) {
  if (drawn_) redraw();
}

// The picture lies between the background and the edges, centred, with the
// background showing through its transparent parts.
void HandDrawnButton::redraw() {
  Surface& s = surface();
  s.setBackColor(buttonBackground(look_));
  // A 16-pixel picture in a 24-pixel surface starts at 4; a larger one gets a negative offset and
  // is cropped on both sides.
  if (!picture_.isNull() && !s.image().isNull()) {
    QPainter p(&s.image());
    p.drawImage((s.ScaleWidth() - picture_.width()) / 2, (s.ScaleHeight() - picture_.height()) / 2,
                picture_);
  }
  drawButtonEdges(s, look_, edges_);
  drawn_ = true;
  update();
}

}  // namespace pm
