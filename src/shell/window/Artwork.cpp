/*
 * Draws each picture with QPainter on a fresh image that is first filled transparent, so whatever
 * lies behind shows wherever nothing is painted. The two logos share the palette and brush
 * helpers, which take their measures from the box, points or thickness passed in, so one drawing
 * serves any size. The window icon is built from the square logo, while the two small panel icons
 * are plotted on a fixed 16 by 16 grid. Nothing is cached: each call paints anew and hands back
 * its own result.
 */
#include "shell/window/Artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace pm {

namespace {

const QColor kInk(40, 44, 80);
// The order matters: the brush tip and the pointer dot use entry 0, the drag arrow entry 3, and
// two loops count on five entries.
const QColor kPaints[] = {QColor(220, 40, 40), QColor(240, 180, 20), QColor(40, 160, 70),
                          QColor(30, 100, 210), QColor(150, 60, 180)};

// A painter's palette: a kidney-shaped board with a thumb hole and five blobs.
void drawPalette(QPainter& p, const QRectF& box) {
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath board;
  board.addEllipse(box);
  QPainterPath hole;
  const double r = box.width() * 0.09;
  hole.addEllipse(QPointF(box.left() + box.width() * 0.70, box.top() + box.height() * 0.68), r, r);
  QPainterPath notch;
  // Centred on the right edge of the box, so only its left half bites into the board and gives the
  // kidney shape.
  notch.addEllipse(QPointF(box.right(), box.top() + box.height() * 0.78), box.width() * 0.16,
                   box.height() * 0.13);
  board = board.subtracted(hole).subtracted(notch);
  QLinearGradient wood(box.topLeft(), box.bottomRight());
  wood.setColorAt(0, QColor(236, 204, 150));
  wood.setColorAt(1, QColor(196, 150, 90));
  // The outline is a sixtieth of the width but never under 1: a box 56 wide would give 0.93 and
  // gets 1.
  p.setPen(QPen(kInk, std::max(1.0, box.width() / 60)));
  p.setBrush(wood);
  p.drawPath(board);
  const double blob = box.width() * 0.075;
  const QPointF spots[] = {{0.25, 0.32}, {0.45, 0.2}, {0.66, 0.24}, {0.24, 0.58}, {0.42, 0.72}};
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 5; ++i) {
    p.setBrush(kPaints[i]);
    p.drawEllipse(
        QPointF(box.left() + spots[i].x() * box.width(), box.top() + spots[i].y() * box.height()),
        blob, blob);
  }
}

// A brush lying across the palette.
void drawBrush(QPainter& p, QPointF from, QPointF to, double thickness) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 70, 30), thickness, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(from, to);
  // The brush runs on past `to` by 22% of the handle's length: the first 35% of that is the metal
  // band, the rest the painted tip.
  const QPointF tip = to + (to - from) * 0.22;
  p.setPen(QPen(QColor(170, 170, 180), thickness * 1.2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(to, to + (tip - to) * 0.35);
  p.setPen(QPen(kPaints[0], thickness * 1.1, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(to + (tip - to) * 0.35, tip);
}

}  // namespace

// Expects a width well above the height, since the palette takes a square at the left. At 300 by
// 100 the name gets a box 194 wide starting at x = 104.
QImage logoBanner(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  drawPalette(p, QRectF(2, 4, height - 8, height - 8));
  drawBrush(p, QPointF(height * 0.15, height * 0.95), QPointF(height * 0.55, height * 0.45),
            height / 14.0);
  QFont title(QStringLiteral("Sans Serif"));
  title.setBold(true);
  const QRectF text(height + 4, 0, width - height - 6, height * 0.62);
  // The largest size at which the name fits beside the palette.
  for (int px = height * 38 / 100; px > 6; --px) {
    // Sizes go down one pixel at a time from 38% of the height; at 7 the search ends, whether the
    // name fits or not.
    title.setPixelSize(px);
    if (QFontMetricsF(title).horizontalAdvance(QStringLiteral("Paint Morvane")) <= text.width())
      break;
  }
  p.setFont(title);
  p.setPen(kInk);
  p.drawText(text, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Paint Morvane"));
  // A stroke of colour under the name, in the palette's paints.
  const double y = height * 0.74;
  const double step = (width - height - 8) / 5.0;
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(kPaints[i], height / 10.0, Qt::SolidLine, Qt::RoundCap));
    // At 300 by 100 the step is 38.4, so the first line runs from 106 to 140.4 and the next starts
    // at 144.4; the round caps, 5 beyond each end, close that gap.
    p.drawLine(QPointF(height + 6 + i * step, y), QPointF(height + 6 + (i + 1) * step - 4, y));
  }
  return img;
}

QImage logoSquare(int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  drawPalette(p, QRectF(size * 0.06, size * 0.12, size * 0.88, size * 0.72));
  drawBrush(p, QPointF(size * 0.15, size * 0.95), QPointF(size * 0.55, size * 0.5), size / 16.0);
  return img;
}

QIcon programIcon() {
  QIcon icon;
  // Each size is painted afresh, not scaled from one picture, so the outline keeps its minimum
  // width at 16 pixels.
  for (int size : {16, 32, 64}) icon.addPixmap(QPixmap::fromImage(logoSquare(size)));
  return icon;
}

QImage pointerPositionIcon() {
  QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(kInk);
  // The four arms stop short of (7, 7), which leaves the coloured dot standing free in the middle.
  p.drawLine(7, 0, 7, 5);
  p.drawLine(7, 9, 7, 15);
  p.drawLine(0, 7, 5, 7);
  p.drawLine(9, 7, 15, 7);
  p.setPen(kPaints[0]);
  p.drawPoint(7, 7);
  return img;
}

QImage dragSizeIcon() {
  QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  QPen dotted(kInk);
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  p.drawRect(1, 1, 13, 10);
  p.setPen(kPaints[3]);
  p.drawLine(9, 9, 15, 15);
  p.drawLine(15, 11, 15, 15);
  p.drawLine(11, 15, 15, 15);
  return img;
}

}  // namespace pm
