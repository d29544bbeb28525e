#include <QPainter>
#include <QPixmap>

#include "tools/ToolArt.h"

namespace pm::toolart {

namespace {

constexpr int kCursorSize = 32;

QImage blankCursor() {
  QImage img(kCursorSize, kCursorSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// Draws the picture at (x, y) with a one-pixel white rim around its shape,
// so the cursor stays visible over dark pixels.
void drawWithRim(QPainter& p, const QImage& picture, int x, int y) {
  QImage rim = picture;
  {
    QPainter r(&rim);
    r.setCompositionMode(QPainter::CompositionMode_SourceIn);
    r.fillRect(rim.rect(), Qt::white);
  }
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (dx || dy) p.drawImage(x + dx, y + dy, rim);
  p.drawImage(x, y, picture);
}

// A picture cursor whose hot spot is a point of the picture (the pencil's
// point, the pipette's tip), given in icon pixels.
QCursor pictureCursor(const QImage& icon, int hotX, int hotY) {
  constexpr int kLeft = 2, kTop = 2;
  QImage img = blankCursor();
  QPainter p(&img);
  drawWithRim(p, icon, kLeft, kTop);
  p.end();
  return QCursor(QPixmap::fromImage(img), kLeft + hotX, kTop + hotY);
}

// A crosshair, open at its centre so the target pixel stays visible, with a
// small badge of the tool below and to the right.
QCursor crosshairCursor(const QImage& badge) {
  constexpr int c = 9;
  QImage img = blankCursor();
  QPainter p(&img);
  const QLine arms[] = {{c, 1, c, c - 3}, {c, c + 3, c, 2 * c - 1},
                        {1, c, c - 3, c}, {c + 3, c, 2 * c - 1, c}};
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap));
  p.drawLines(arms, 4);
  p.setPen(QPen(Qt::black, 1));
  p.drawLines(arms, 4);
  const QImage small =
      badge.scaled(14, 14, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  drawWithRim(p, small, 17, 17);
  p.end();
  return QCursor(QPixmap::fromImage(img), c, c);
}

}  // namespace

QCursor penCursor() { return pictureCursor(penIcon(), 6, 22); }
QCursor magnifierCursor() { return pictureCursor(magnifierIcon(), 11, 11); }
QCursor floodFillCursor() { return pictureCursor(floodFillIcon(), 23, 26); }
QCursor eyedropperCursor() { return pictureCursor(eyedropperIcon(), 5, 23); }
QCursor gradientCursor() { return crosshairCursor(gradientIcon()); }
QCursor selectAreaCursor() { return crosshairCursor(selectAreaIcon()); }
QCursor airbrushCursor() { return crosshairCursor(airbrushIcon()); }
QCursor cropCursor() { return crosshairCursor(cropIcon()); }
QCursor rectangleCursor() { return crosshairCursor(rectangleIcon()); }
QCursor circleCursor() { return crosshairCursor(circleIcon()); }
QCursor brightenCursor() { return crosshairCursor(brightenIcon()); }
QCursor blurCursor() { return crosshairCursor(blurIcon()); }
QCursor eraserCursor() { return crosshairCursor(eraserIcon()); }

// An I-beam, the usual sign for "text goes here".
QCursor textCursor() {
  QImage beam = blankCursor();
  QPainter p(&beam);
  p.setPen(QPen(QColor(32, 34, 44), 1));
  p.drawLine(9, 3, 9, 19);
  p.drawLine(6, 2, 8, 2);
  p.drawLine(10, 2, 12, 2);
  p.drawLine(6, 20, 8, 20);
  p.drawLine(10, 20, 12, 20);
  p.end();
  QImage img = blankCursor();
  QPainter q(&img);
  drawWithRim(q, beam, 0, 0);
  q.end();
  return QCursor(QPixmap::fromImage(img), 9, 11);
}

}  // namespace pm::toolart
