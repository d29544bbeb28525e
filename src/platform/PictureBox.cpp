/*
 * Shows a Surface inside a drawn frame and reports mouse events as signals in the surface's own
 * coordinates. Geometry and back colour go to both the surface and the widget, so change them
 * through Move and setBackColor to keep the two in step. Painting only copies the surface's image;
 * after drawing on the surface directly, a repaint must be requested.
 */
#include "platform/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/AccessibleControl.h"
#include "platform/SystemColours.h"

namespace pm {

PictureBox::PictureBox(QWidget* parent, FrameKind frame)
    : SameWhenDisabled<QWidget>(parent), surface_(frame) {}

void PictureBox::Move(int left, int top, int width, int height) {
  surface_.Move(left, top, width, height);
  setGeometry(left, top, width, height);
  update();
}

void PictureBox::setBackColor(Colour c) {
  surface_.setBackColor(c);
  colourChanged(*this, c);
  update();
}

QPointF PictureBox::innerPosition(const QPointF& widgetPos) const {
  // frameExtra covers both sides, so half of it is the offset of the image; positions over the top
  // or left frame come out negative.
  const double inset = surface_.frameExtra() / 2.0;
  return widgetPos - QPointF(inset, inset);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int inset = surface_.frameExtra() / 2;
  if (surface_.frame() == FrameKind::Flat) {
    p.setPen(QColor(toQRgb(systemColour(SystemColour::WindowText))));
    // A one-pixel pen draws on the far edge too, so the size is one less to stay inside the
    // widget.
    p.drawRect(0, 0, width() - 1, height() - 1);
  } else if (surface_.frame() == FrameKind::ThreeD) {
    // A sunken two-pixel edge: shadow above and left, highlight below and right.
    p.setPen(QColor(toQRgb(systemColour(SystemColour::ButtonShadow))));
    // Stops a pixel short: in a box 10 wide the shadow covers columns 0 to 8 and leaves 9 to the
    // highlight.
    p.drawLine(0, 0, width() - 2, 0);
    p.drawLine(0, 0, 0, height() - 2);
    p.setPen(QColor(toQRgb(systemColour(SystemColour::WindowText))));
    p.drawLine(1, 1, width() - 3, 1);
    p.drawLine(1, 1, 1, height() - 3);
    p.setPen(QColor(toQRgb(systemColour(SystemColour::Highlight3D))));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(QColor(toQRgb(systemColour(SystemColour::ButtonFace))));
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);
  }
  if (!surface_.image().isNull()) p.drawImage(inset, inset, surface_.image());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  emit pressed(event->button(), innerPosition(event->position()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
  emit moved(event->buttons(), innerPosition(event->position()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->button(), innerPosition(event->position()));
  // Dragging off the box before letting go gives released without clicked.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

}  // namespace pm
