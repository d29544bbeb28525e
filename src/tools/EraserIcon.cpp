#include <QPainter>

#include "tools/ToolArt.h"

namespace pm::toolart {

// A pink rubber on a blue sleeve, tilted as if rubbing out a line.
QImage eraserIcon() {
  QImage img(28, 28, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPen ink(QColor(32, 34, 44), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(QPen(QColor(120, 120, 130), 1.5, Qt::DashLine, Qt::RoundCap));
  p.drawLine(QPointF(3, 25), QPointF(12, 25));
  p.translate(15, 13);
  p.rotate(-40);
  p.setPen(ink);
  p.setBrush(QColor(240, 150, 170));
  p.drawRoundedRect(QRectF(-11, -5, 9, 10), 1.5, 1.5);
  p.setBrush(QColor(60, 110, 200));
  p.drawRect(QRectF(-2, -5, 13, 10));
  p.setPen(QPen(QColor(170, 200, 250), 1));
  p.drawLine(QPointF(0, -2.5), QPointF(9, -2.5));
  return img;
}

}  // namespace pm::toolart
