#include "image/LinkIcon.h"

#include <QPainter>
#include <QPainterPath>

namespace pm {

namespace {

const QColor kInk(40, 44, 80);
const QColor kSteel(84, 96, 120);
const QColor kShine(206, 214, 230);

// One link: an oval ring standing upright, drawn as a dark band with a light
// line along it, so it reads as a round bar of metal.
void drawLink(QPainter& p, const QRectF& box, double bar) {
  const double radius = box.width() / 2;
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kSteel, bar, Qt::SolidLine, Qt::RoundCap));
  p.drawRoundedRect(box, radius, radius);
  p.setPen(QPen(kShine, bar / 3, Qt::SolidLine, Qt::RoundCap));
  p.drawRoundedRect(box, radius, radius);
}

}  // namespace

QImage linkIcon(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 45-unit square, where the boxes' middles lie at 9.5 and 33.5.
  p.scale(size / 45.0, size / 45.0);

  p.setPen(QPen(kInk, 1));
  const QPointF upper[] = {{1, 9.5}, {12.5, 9.5}, {12.5, 14}};
  const QPointF lower[] = {{1, 33.5}, {12.5, 33.5}, {12.5, 29}};
  p.drawPolyline(upper, 3);
  p.drawPolyline(lower, 3);
  p.drawLine(QPointF(12.5, 14), QPointF(17, 14));
  p.drawLine(QPointF(12.5, 29), QPointF(17, 29));

  const double bar = 3.2;
  const QRectF top(18, 3, 11, 21);
  const QRectF bottom(18, 19, 11, 21);
  drawLink(p, bottom, bar);
  drawLink(p, top, bar);
  // The lower link passes in front of the upper one at its top end, so the
  // two hang together instead of lying on one another.
  p.setClipRect(QRectF(0, top.bottom() - 6, 45, 6));
  p.setClipRect(QRectF(0, 0, top.center().x(), 45), Qt::IntersectClip);
  drawLink(p, bottom, bar);
  return img;
}

}  // namespace pm
