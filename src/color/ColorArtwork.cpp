#include "color/ColorArtwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/SystemColours.h"

namespace pm {

namespace {

QImage blankPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(toQRgb(systemColour(SystemColour::ButtonFace)));
  return image;
}

QPixmap transparentPixmap(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QImage thumbPicture() {
  QImage image = blankPicture(9, 5);
  // One row per step of the arrow: row y spans the columns 4 - y .. 4 + y.
  QPainter p(&image);
  p.setPen(Qt::black);
  for (int y = 0; y < 5; ++y) p.drawLine(4 - y, y, 4 + y, y);
  return image;
}

QImage swapColorsPicture() {
  QImage image = blankPicture(10, 10);
  QPainter p(&image);
  p.setPen(Qt::black);
  // The shaft runs from the left end across the top and down the right side.
  p.drawLine(2, 2, 7, 2);
  p.drawLine(7, 2, 7, 7);
  // Head pointing left at the top-left end.
  p.drawLine(1, 2, 1, 2);
  p.drawLine(2, 1, 2, 3);
  p.drawLine(3, 0, 3, 4);
  // Head pointing down at the bottom-right end.
  p.drawLine(7, 8, 7, 8);
  p.drawLine(6, 7, 8, 7);
  p.drawLine(5, 6, 9, 6);
  return image;
}

QImage resetColorsPicture() {
  QImage image = blankPicture(10, 10);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(3, 3, 6, 6);
  p.setBrush(Qt::black);
  p.drawRect(0, 0, 5, 5);
  return image;
}

QCursor gradientScaleCursor() {
  QPixmap pixmap = transparentPixmap(32);
  QPainter p(&pixmap);
  // A white halo under the black arms keeps the cross visible on any colour.
  for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 3}, {QColor(Qt::black), 1}}) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(15, 2, 15, 11);
    p.drawLine(15, 19, 15, 28);
    p.drawLine(2, 15, 11, 15);
    p.drawLine(19, 15, 28, 15);
  }
  return QCursor(pixmap, 15, 15);
}

QCursor swatchCursor() {
  QPixmap pixmap = transparentPixmap(32);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The dropper lies from the bottom-left tip up to a rubber bulb at the
  // top right.
  QPainterPath glass;
  glass.moveTo(1, 30);
  glass.lineTo(4, 23);
  glass.lineTo(16, 11);
  glass.lineTo(20, 15);
  glass.lineTo(8, 27);
  glass.closeSubpath();
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPath(glass);
  p.setBrush(QColor(60, 60, 60));
  p.drawEllipse(QRectF(17, 4, 11, 11));
  p.drawLine(QPointF(14, 9), QPointF(22, 17));
  return QCursor(pixmap, 1, 30);
}

}  // namespace pm
