#include "tools/EraserCursor.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "tools/ToolArt.h"

namespace pm {

namespace {

// Wider than this on the screen, a cursor is not shown whole by every
// window system.
constexpr int kLargestCursor = 256;

QCursor drawTipCursor(EraserTip tip, double zoom) {
  const double across = std::max(1, tip.size) * zoom / 100;
  const int side = static_cast<int>(std::ceil(across)) + 3;  // the outline's two rims
  if (side > kLargestCursor) return toolart::eraserCursor();
  const int canvas = std::max(side, 11);
  QImage img(canvas, canvas, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  // The tip's box on the screen, centred in the picture.
  const double origin = (canvas - across) / 2;
  const QRectF box(origin, origin, across, across);
  for (const auto& [colour, grow] : {std::pair{Qt::black, 0.5}, std::pair{Qt::white, -0.5}}) {
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, tip.round);
    const QRectF edge = box.adjusted(-grow, -grow, grow, grow);
    if (tip.round)
      p.drawEllipse(edge);
    else
      p.drawRect(edge);
  }
  const int c = canvas / 2;
  if (across < 9) {
    // Too small for the outline to show where it works: a cross beside it.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(c, 0, c, 2);
    p.drawLine(c, canvas - 3, c, canvas - 1);
    p.drawLine(0, c, 2, c);
    p.drawLine(canvas - 3, c, canvas - 1, c);
  }
  p.end();
  return QCursor(QPixmap::fromImage(img), c, c);
}

}  // namespace

const QCursor& eraserTipCursor(EraserTip tip, double zoom) {
  static EraserTip lastTip{-1, false};
  static double lastZoom = -1;
  // Kept for the program's life: a cursor's pixmap must not outlive the
  // application object, as a static's destructor would make it.
  static auto* cursor = new QCursor();
  if (tip.size != lastTip.size || tip.round != lastTip.round || zoom != lastZoom) {
    *cursor = drawTipCursor(tip, zoom);
    lastTip = tip;
    lastZoom = zoom;
  }
  return *cursor;
}

}  // namespace pm
