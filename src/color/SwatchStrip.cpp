/*
 * Lays out the swatches of a list it only refers to, paints the exposed rows and turns pointer and
 * key input into signals. Painting, hit-testing and tooltips all go by swatchesPerRow and
 * swatchRect, so what is drawn and what is hit agree. A press is remembered until its release
 * before a click is reported, while the keys move current_ through moveCurrent. The list can
 * change between events, so stored indexes are checked against count() before use.
 */
#include "color/SwatchStrip.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "color/ColorArtwork.h"
#include "color/SwatchStripAccessible.h"
#include "platform/SystemColours.h"

namespace pm {

namespace {

QColor systemQColor(SystemColour c) { return QColor(toQRgb(systemColour(c))); }

}  // namespace

// The list is held by reference, not copied, so it must outlive the strip.
SwatchStrip::SwatchStrip(QWidget* parent, const std::vector<SwatchEntry>& swatches)
    : SameWhenDisabled<QWidget>(parent), swatches_(swatches), swatchCursor_(swatchCursor()) {
  setMouseTracking(true);  // the cursor changes over the swatches
  // Qt then does not erase the background, so paintEvent has to fill the whole exposed area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::TabFocus);
  describeSwatchStrip(*this);
}

// Swatches follow one another at the pitch while the next one would still end
// inside the strip.
int SwatchStrip::swatchesPerRow() const { return std::max(1, (width() - 1) / kPitch); }

// With 10 swatches to a row, index 23 falls in column 3 of row 2, at (36, 24).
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
  // A square reaches one pixel past the pitch, so the point may also lie on the last line of the
  // square before. At x 12, y 5 the columns tried are 1 and 0; both squares hold the point and
  // swatch 1 wins. Row -1 is skipped.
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
  // Adjoining rows share a line, so the range must start early enough to include the row above: an
  // exposed top of 24, where rows 1 and 2 meet, gives row 0.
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
    // A one-pixel pen makes drawRect cover one pixel more each way than the rectangle, so 12 by 12
    // fills the 13-pixel square.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  if (markShown_ && current_ >= first && current_ < end) {
    // Black and white dots, so the mark shows on any swatch's colour.
    const QRect inside = swatchRect(current_).adjusted(2, 2, -3, -3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(inside);
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(inside);
  }
}

void SwatchStrip::moveCurrent(int index) {
  if (count() == 0) return;
  index = std::clamp(index, 0, count() - 1);
  const int before = current_;
  current_ = index;
  markShown_ = true;
  if (before >= 0 && before < count()) update(swatchRect(before));
  update(swatchRect(current_));
  // Emitting before the accessibility notice lets a directly connected listener scroll first, so
  // the item is announced at its new place.
  emit currentSwatchChanged(current_);
  swatchFocusMoved(*this, current_);
}

void SwatchStrip::keyPressEvent(QKeyEvent* event) {
  const int perRow = swatchesPerRow();
  const int from = current_ >= 0 && current_ < count() ? current_ : -1;
  switch (event->key()) {
    case Qt::Key_Left:
      moveCurrent(from < 0 ? 0 : from - 1);
      return;
    case Qt::Key_Right:
      moveCurrent(from < 0 ? 0 : from + 1);
      return;
    case Qt::Key_Up:
      // Up and Down stay put when no swatch lies a full row away: with 10 to a row, 3 stays at 3
      // and 13 goes to 3. Left and Right may step outside the list and rely on the clamp in
      // moveCurrent.
      moveCurrent(from < 0 ? 0 : from - perRow < 0 ? from : from - perRow);
      return;
    case Qt::Key_Down:
      moveCurrent(from < 0 ? 0 : from + perRow >= count() ? from : from + perRow);
      return;
    case Qt::Key_Home:
      moveCurrent(0);
      return;
    case Qt::Key_End:
      moveCurrent(count() - 1);
      return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (from >= 0) emit swatchClicked(from);
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SwatchStrip::focusOutEvent(QFocusEvent* event) {
  if (markShown_) {
    // Only the mark goes; current_ is kept, so the next arrow key goes on from the same swatch.
    markShown_ = false;
    if (current_ >= 0 && current_ < count()) update(swatchRect(current_));
  }
  QWidget::focusOutEvent(event);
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
    // The release is tested against the pressed square itself, not through swatchAt, so letting go
    // on a border shared with a later swatch still counts.
    if (pressed < count() && swatchRect(pressed).contains(pos)) emit swatchClicked(pressed);
  } else if (event->button() == Qt::LeftButton && rect().contains(pos)) {
    emit stripClicked();
  }
}

}  // namespace pm
