/*
 * Draws the option bar pictures afresh on each call, with nothing cached. Each function takes a
 * transparent image from blank, paints on it with its own QPainter and returns it by value; the
 * two shape rows share setShapeInk so that their styles match. Arguments are not range-checked: a
 * number without a case of its own falls into the last branch. Antialiasing is switched on for
 * curves and slanted lines and left off where edges follow the pixel grid.
 */
#include <QPainter>
#include <QPainterPath>

#include "options/OptionArt.h"

namespace pm::optionart {

namespace {

constexpr int kStyleW = 20;
constexpr int kStyleH = 15;
const QColor kInk(32, 34, 44);
// The fill of the shape pictures stands for the background colour the shape
// tools fill with, so it must read as "not the border".
const QColor kFill(96, 148, 220);

// The fill is needed because a new QImage starts with undefined pixels.
QImage blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Border only shows an outline, fill only an outline-less shape, border and
// fill both.
void setShapeInk(QPainter& p, int shapeStyle) {
  // Any style other than 0 and 2 gets both pen and brush.
  p.setPen(shapeStyle == 2 ? QPen(Qt::NoPen)
                           : QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(shapeStyle == 0 ? QBrush(Qt::NoBrush) : QBrush(kFill));
}

}  // namespace

QImage rectangleStyleIcon(int shapeStyle) {
  QImage img = blank(kStyleW, kStyleH);
  QPainter p(&img);
  setShapeInk(p, shapeStyle);
  // The 2 pixel pen reaches 1 pixel outwards, so the outline spans 2 to 18 across and 1 to 14 down
  // and stays inside the 20 x 15 image.
  p.drawRect(QRectF(3, 2, 14, 11));
  return img;
}

QImage circleStyleIcon(int shapeStyle) {
  QImage img = blank(kStyleW, kStyleH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  setShapeInk(p, shapeStyle);
  p.drawEllipse(QRectF(2.5, 1.5, 15, 12));
  return img;
}

QImage penStyleIcon(int penStyle) {
  QImage img = blank(kStyleW, kStyleH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (penStyle == 0) {
    QPainterPath scribble;
    scribble.moveTo(2, 11);
    scribble.cubicTo(5, 1, 8, 1, 9.5, 7.5);
    scribble.cubicTo(11, 14, 15, 13, 18, 3);
    // No brush has been set, so the open curve is stroked and not filled.
    p.drawPath(scribble);
  } else {
    p.drawLine(QPointF(2.5, 12.5), QPointF(17.5, 2.5));
    // Set after the line so that the two end dots are solid.
    p.setBrush(kInk);
    p.drawEllipse(QPointF(2.5, 12.5), 1.2, 1.2);
    p.drawEllipse(QPointF(17.5, 2.5), 1.2, 1.2);
  }
  return img;
}

// Selections are drawn as the canvas shows them: a dotted outline.
QImage selectShapeIcon(int shape) {
  QImage img = blank(kStyleW, kStyleH);
  QPainter p(&img);
  // The rectangle stays unsmoothed to keep its dots crisp.
  p.setRenderHint(QPainter::Antialiasing, shape != 0);
  p.setPen(QPen(kInk, 1, Qt::DotLine));
  switch (shape) {
    case 0:
      p.drawRect(QRectF(2.5, 2.5, 15, 10));
      break;
    case 1:
      p.drawEllipse(QRectF(2.5, 2.5, 15, 10));
      break;
    case 2: {
      QPainterPath loop;
      loop.moveTo(4, 9);
      loop.cubicTo(1, 3, 10, 0, 15, 3);
      loop.cubicTo(20, 6, 14, 13, 9, 11);
      loop.cubicTo(6, 10, 7, 13, 5, 14);
      p.drawPath(loop);
      break;
    }
    // The wand: a thick stick, then thin rays that spread from a point just beyond its upper end.
    default:
      p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(3, 13), QPointF(12, 5));
      p.setPen(QPen(QColor(226, 160, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
      for (const QPointF& ray : {QPointF(14, 1), QPointF(18, 4), QPointF(17, 8), QPointF(11, 1)})
        p.drawLine(QPointF(14, 4), ray);
      break;
  }
  return img;
}

QImage eraserStyleIcon(int eraserStyle) {
  QImage img = blank(kStyleW, kStyleH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing, eraserStyle == 1);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(240, 150, 170));
  // On half coordinates a 1 pixel pen covers whole pixels, here from 5 to 16 across.
  const QRectF tip(5.5, 2.5, 10, 10);
  if (eraserStyle == 0)
    p.drawRect(tip);
  else
    p.drawEllipse(tip);
  return img;
}

// A sun for brightening, the same sun with its face in shade for darkening.
QImage brightenStyleIcon(int brightenStyle) {
  QImage img = blank(kStyleW, kStyleH);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(10, 7.5);
  const bool darken = brightenStyle == 1;
  p.setPen(
      QPen(darken ? QColor(90, 90, 100) : QColor(226, 160, 20), 1.4, Qt::SolidLine, Qt::RoundCap));
  // Each ray is the same upright line turned by 45 degrees more: i = 2 turns it by 90, so it
  // points right and ends at x = 10 + 7 = 17. save and restore keep the turns from adding up.
  for (int i = 0; i < 8; ++i) {
    p.save();
    p.translate(centre);
    p.rotate(i * 45);
    p.drawLine(QPointF(0, -5.2), QPointF(0, -7));
    p.restore();
  }
  p.setPen(QPen(kInk, 1));
  p.setBrush(darken ? QColor(70, 70, 84) : QColor(255, 230, 100));
  p.drawEllipse(centre, 3.8, 3.8);
  return img;
}

QImage dropDownArrow() {
  QImage img = blank(7, 4);
  // Row 1 starts at x 1 and is 5 wide; row 3 is the single pixel at x 3, centred under the top
  // row.
  QPainter p(&img);
  // Rows of 7, 5, 3 and 1 pixels: a crisp arrow needs no smoothing.
  for (int row = 0; row < 4; ++row) p.fillRect(row, row, 7 - 2 * row, 1, Qt::black);
  return img;
}

QImage textActionIcon(int action) {
  QImage img = blank(16, 13);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Any action but 0 draws the cross.
  if (action == 0) {
    p.setPen(QPen(QColor(24, 128, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF tick[] = {{3, 7}, {6.5, 10.5}, {13, 2.5}};
    p.drawPolyline(tick, 3);
  } else {
    p.setPen(QPen(QColor(196, 36, 36), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 2.5), QPointF(12, 10.5));
    p.drawLine(QPointF(12, 2.5), QPointF(4, 10.5));
  }
  return img;
}

}  // namespace pm::optionart
