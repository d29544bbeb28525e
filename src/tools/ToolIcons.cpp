/*
 * Paints the tools' pictures in code, as functions the tool table holds as `icon` pointers. Every
 * picture starts from the transparent square of blankIcon and is built from back to front, so the
 * order of the draw calls decides what covers what. Coordinates are icon pixels, with y running
 * down. Nothing is cached: a call paints a new image. The cursors reuse most of these pictures,
 * and their hot spots are plain numbers matched to the shapes here, so moving a pencil point or a
 * lens means changing its hot spot too.
 */
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "tools/ToolArt.h"

namespace pm::toolart {

namespace {

// pictureCursor places the icon at (2, 2) on a 32-pixel image with a one-pixel rim, which fills
// pixels 1 to 30; a larger icon soon gets cut off.
constexpr int kIconSize = 28;
const QColor kInk(32, 34, 44);

QImage blankIcon() {
  QImage img(kIconSize, kIconSize, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised memory, so without the fill stray pixels would show around
  // the picture.
  img.fill(Qt::transparent);
  return img;
}

// For curved and slanted shapes; the icons made only of upright and level lines leave it out to
// keep their edges crisp.
void beginSmooth(QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }

QPen inkPen(double width) {
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

QImage cursorToolIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  const QPointF arrow[] = {{8, 3}, {8, 22}, {12.5, 17.5}, {15.5, 24.5}, {18.5, 23},
                           {15.5, 16.5}, {21.5, 16.5}};
  p.setPen(inkPen(1.3));
  p.setBrush(Qt::white);
  p.drawPolygon(arrow, 7);
  return img;
}

// A pencil lying from the bottom-left (its point) to the top-right (its
// eraser), drawn along the x axis and turned.
QImage penIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  // Turning by -45 about the centre sends the local x axis up and to the right. The point at
  // (-11.5, 0) lands near (5.9, 22.1), which is penCursor's hot spot (6, 22).
  p.translate(14, 14);
  p.rotate(-45);
  p.setPen(inkPen(1));
  p.setBrush(QColor(246, 196, 48));
  p.drawRect(QRectF(-5, -3, 12, 6));
  p.setBrush(QColor(160, 160, 170));
  p.drawRect(QRectF(7, -3, 2.5, 6));
  p.setBrush(QColor(232, 120, 140));
  p.drawRoundedRect(QRectF(9.5, -3, 3.5, 6), 1.2, 1.2);
  const QPointF wood[] = {{-5, -3}, {-5, 3}, {-11.5, 0}};
  p.setBrush(QColor(236, 206, 160));
  p.drawPolygon(wood, 3);
  const QPointF lead[] = {{-9.3, -1}, {-9.3, 1}, {-11.5, 0}};
  p.setBrush(kInk);
  p.drawPolygon(lead, 3);
  p.setPen(QPen(QColor(214, 160, 30), 1));
  p.drawLine(QPointF(-5, 0), QPointF(7, 0));
  return img;
}

QImage magnifierIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  // The handle goes first so that the lens, drawn over it, hides its inner end. The lens centre,
  // (11.5, 11.5), lies in the pixel magnifierCursor uses as hot spot.
  p.setPen(QPen(QColor(96, 62, 30), 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(17, 17), QPointF(24, 24));
  p.setPen(inkPen(2.2));
  p.setBrush(QColor(196, 224, 252));
  p.drawEllipse(QPointF(11.5, 11.5), 7.5, 7.5);
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: this
  // glint runs from 100 to 170 degrees, at the upper left.
  p.drawArc(QRectF(7, 7, 9, 9), 100 * 16, 70 * 16);
  return img;
}

// A tipped bucket pouring paint over its lip.
QImage floodFillIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  const QColor paint(36, 108, 222);
  // The shift and turn apply to the bucket alone; after the restore, the stream and the drop are
  // placed in plain icon pixels.
  p.save();
  p.translate(11.5, 15);
  p.rotate(35);
  p.setPen(inkPen(1.1));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(-6.5, -13, 13, 12), 0, 180 * 16);
  const QPointF body[] = {{-7, -6}, {7, -6}, {5, 7}, {-5, 7}};
  QLinearGradient metal(-7, 0, 7, 0);
  metal.setColorAt(0, QColor(200, 204, 212));
  metal.setColorAt(1, QColor(136, 142, 154));
  p.setBrush(metal);
  p.drawPolygon(body, 4);
  p.setBrush(paint);
  p.drawEllipse(QRectF(-7, -7.8, 14, 3.6));
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(paint);
  QPainterPath stream;
  stream.moveTo(19.5, 11.5);
  stream.cubicTo(23.5, 12.5, 24.5, 16, 24, 20);
  stream.lineTo(22, 20);
  stream.cubicTo(22, 17, 21, 15, 19, 14);
  stream.closeSubpath();
  p.drawPath(stream);
  // The foot of the drop, at (23, 26), is the hot spot of floodFillCursor.
  QPainterPath drop;
  drop.moveTo(23, 21.5);
  drop.cubicTo(24.8, 24, 24.8, 26, 23, 26);
  drop.cubicTo(21.2, 26, 21.2, 24, 23, 21.5);
  p.drawPath(drop);
  return img;
}

QImage gradientIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  QLinearGradient ramp(4, 0, 24, 0);
  ramp.setColorAt(0, Qt::black);
  ramp.setColorAt(1, Qt::white);
  p.setPen(QPen(kInk, 1));
  p.setBrush(ramp);
  p.drawRect(QRectF(3.5, 6.5, 20, 15));
  return img;
}

QImage selectAreaIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  QPen dashes(kInk, 1);
  // Dash lengths are counted in pen widths, so a thicker pen would stretch the pattern as well.
  dashes.setDashPattern({2, 2});
  p.setPen(dashes);
  p.drawRect(QRectF(3.5, 6.5, 20, 15));
  return img;
}

// A spray can with a cloud of dots leaving its nozzle.
QImage airbrushIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  p.setPen(inkPen(1));
  QLinearGradient can(12, 0, 23, 0);
  can.setColorAt(0, QColor(236, 84, 72));
  can.setColorAt(1, QColor(160, 32, 32));
  p.setBrush(can);
  p.drawRoundedRect(QRectF(12.5, 10.5, 10, 15), 2, 2);
  p.setBrush(QColor(176, 178, 188));
  p.drawRect(QRectF(15, 6.5, 5, 4));
  p.setBrush(kInk);
  p.drawRect(QRectF(13, 7.5, 2, 2));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(196, 40, 40));
  // The dots fan out evenly about y = 8.5, the middle of the nozzle, which spans 7.5 to 9.5.
  const QPointF dots[] = {{11, 8.5}, {9, 6.5}, {9, 10.5}, {7, 8.5}, {6.5, 5},
                          {6.5, 12}, {4.5, 7}, {4.5, 10}, {4, 3.5}, {4, 13.5}};
  for (const QPointF& d : dots) p.drawEllipse(d, 0.9, 0.9);
  return img;
}

QImage cropIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // Two open corner pieces that cross at (9, 9) and (19, 19.5); as polylines they stay unclosed,
  // which leaves the ends sticking out past the crossings.
  const QPointF first[] = {{9, 4}, {9, 19.5}, {24.5, 19.5}};
  const QPointF second[] = {{4, 9}, {19, 9}, {19, 24}};
  p.drawPolyline(first, 3);
  p.drawPolyline(second, 3);
  return img;
}

// A pipette with its rubber bulb up and to the right and its tip down and to
// the left, one drop below the tip.
QImage eyedropperIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  p.save();
  p.translate(14, 14);
  p.rotate(-45);
  p.setPen(inkPen(1));
  p.setBrush(QColor(214, 236, 250));
  p.drawRect(QRectF(-8, -2, 12, 4));
  // This brush stays set for the tip below, so the tube's lower end and the tip read as one body
  // of liquid.
  p.setBrush(QColor(36, 108, 222));
  p.drawRect(QRectF(-8, -2, 5, 4));
  const QPointF tip[] = {{-8, -2}, {-8, 2}, {-12, 0.6}, {-12, -0.6}};
  p.drawPolygon(tip, 4);
  p.setBrush(QColor(150, 152, 162));
  p.drawRect(QRectF(4, -3, 2, 6));
  p.setBrush(QColor(64, 64, 74));
  p.drawRoundedRect(QRectF(6, -3.5, 7, 7), 3.2, 3.2);
  p.restore();
  return img;
}

QImage rectangleIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  // Two pixels wide and centred on whole coordinates, the line covers whole pixels, 3 to 5 at the
  // left edge; the mitre join keeps the corners square.
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(4, 7, 20, 14));
  return img;
}

QImage circleIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  p.setPen(inkPen(2));
  p.drawEllipse(QRectF(4, 6, 20, 16));
  return img;
}

// A sun whose face is half light and half dark: one tool brightens or darkens.
QImage brightenIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  p.setPen(QPen(QColor(226, 160, 20), 1.8, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    // Rotations add up on a painter, so each ray starts again from the saved state; otherwise the
    // later rays would drift away from the centre.
    p.save();
    p.translate(14, 14);
    p.rotate(i * 45);
    p.drawLine(QPointF(0, -9), QPointF(0, -12));
    p.restore();
  }
  p.setPen(inkPen(1.1));
  p.setBrush(QColor(255, 236, 120));
  p.drawEllipse(QPointF(14, 14), 6.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 70, 84));
  // Starts at six o'clock and sweeps 180 degrees counter-clockwise, which darkens the right half;
  // the rectangle is the bounding box of the disc above.
  p.drawPie(QRectF(7.5, 7.5, 13, 13), -90 * 16, 180 * 16);
  return img;
}

QImage textIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  QFont font(QStringLiteral("Serif"));
  // A size in pixels rather than points keeps the letter in proportion to the icon whatever the
  // screen's resolution.
  font.setPixelSize(22);
  font.setBold(true);
  p.setFont(font);
  p.setPen(kInk);
  p.drawText(QRect(0, 0, kIconSize, kIconSize), Qt::AlignCenter, QStringLiteral("A"));
  return img;
}

// A water drop: blurring runs colours together.
QImage blurIcon() {
  QImage img = blankIcon();
  QPainter p(&img);
  beginSmooth(p);
  QPainterPath drop;
  drop.moveTo(14, 2.5);
  drop.cubicTo(17, 8, 21.5, 12, 21.5, 17.5);
  // The arc runs clockwise through the bottom from (21.5, 17.5), where the first curve ended, to
  // (6.5, 17.5), where the last one begins, so no straight joining line appears.
  drop.arcTo(QRectF(6.5, 10, 15, 15), 0, -180);
  drop.cubicTo(6.5, 12, 11, 8, 14, 2.5);
  QRadialGradient water(QPointF(11.5, 15.5), 10);
  water.setColorAt(0, QColor(170, 210, 255));
  water.setColorAt(1, QColor(30, 96, 210));
  p.setPen(inkPen(1));
  p.setBrush(water);
  p.drawPath(drop);
  p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(9, 13, 8, 8), 160 * 16, 60 * 16);
  return img;
}

}  // namespace pm::toolart
