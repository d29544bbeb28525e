#include "color/SwatchStrip.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "color/ColorArtwork.h"
#include "platform/SystemColours.h"

namespace pm {

namespace {

QColor systemQColor(SystemColour c) { return QColor(toQRgb(systemColour(c))); }

}  // namespace

SwatchStrip::SwatchStrip(QWidget* parent, const std::vector<SwatchEntry>& swatches)
    : SameWhenDisabled<QWidget>(parent), swatches_(swatches), swatchCursor_(swatchCursor()) {
  setMouseTracking(true);  // the cursor changes over the swatches
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Swatches follow one another at the pitch while the next one would still end
// inside the strip.
int SwatchStrip::swatchesPerRow() const { return std::max(1, (width() - 1) / kPitch); }

QRect SwatchStrip::swatchRect(int index) const {
  const int perRow = swatchesPerRow();
  return QRect((index % perRow) * kPitch, (index / perRow) * kPitch, kSwatchSize, kSwatchSize);
}

int SwatchStrip::swatchAt(QPoint pos) const {
  if (pos.x() < 0 || pos.y() < 0) return -1;
  const int perRow = swatchesPerRow();
  // A point on a shared border line belongs to two squares; the later one
  // lies on top.
  int found = -1;
  for (int row : {pos.y() / kPitch, pos.y() / kPitch - 1}) {
    for (int column : {pos.x() / kPitch, pos.x() / kPitch - 1}) {
      if (row < 0 || column < 0 || column >= perRow) continue;
      const long long index = static_cast<long long>(row) * perRow + column;
      if (index < count() && swatchRect(static_cast<int>(index)).contains(pos))
        found = std::max(found, static_cast<int>(index));
    }
  }
  return found;
}

void SwatchStrip::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect exposed = event->rect();
  p.fillRect(exposed, systemQColor(SystemColour::ButtonFace));
  if (count() == 0) return;
  const int perRow = swatchesPerRow();
  const int firstRow = std::max(0, (exposed.top() - kSwatchSize) / kPitch);
  const int lastRow = exposed.bottom() / kPitch;
  const int first = std::min(count(), firstRow * perRow);
  const int end = static_cast<int>(
      std::min<long long>(count(), (static_cast<long long>(lastRow) + 1) * perRow));
  const QColor frame = systemQColor(SystemColour::WindowText);
  for (int i = first; i < end; ++i) {
    const QRect r = swatchRect(i);
    p.setPen(frame);
    p.setBrush(QColor(toQRgb(swatches_[i].colour)));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

bool SwatchStrip::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = swatchAt(help->pos());
    if (index >= 0) {
      // A swatch shows its name; one without a name shows nothing.
      const QString& name = swatches_[index].name;
      if (name.isEmpty())
        QToolTip::hideText();
      else
        QToolTip::showText(help->globalPos(), name, this, swatchRect(index));
      return true;
    }
  }
  return QWidget::event(event);
}

void SwatchStrip::followPointer(QPoint pos) {
  const bool over = swatchAt(pos) >= 0;
  if (over == overSwatch_) return;
  overSwatch_ = over;
  if (over)
    setCursor(swatchCursor_);
  else
    unsetCursor();
}

void SwatchStrip::mousePressEvent(QMouseEvent* event) {
  pressedSwatch_ = swatchAt(event->position().toPoint());
}

void SwatchStrip::mouseMoveEvent(QMouseEvent* event) { followPointer(event->position().toPoint()); }

void SwatchStrip::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int pressed = pressedSwatch_;
  pressedSwatch_ = -1;
  if (pressed >= 0) {
    if (pressed < count() && swatchRect(pressed).contains(pos)) emit swatchClicked(pressed);
  } else if (event->button() == Qt::LeftButton && rect().contains(pos)) {
    emit stripClicked();
  }
}

}  // namespace pm
