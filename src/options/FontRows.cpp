/*
 * Lays out, paints and hit-tests a list of fonts whose entries differ in height. setNames measures
 * each font once and stores the tops and sample heights, which painting and mouse handling then
 * share. Both find their entry by binary search over the separators, and the mouse handlers report
 * entries through the hovered and chosen signals without changing the highlight themselves.
 */
#include "options/FontRows.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/Surface.h"
#include "platform/SystemColours.h"

namespace pm {

QFont sampleFont(const QString& name) {
  QFont font;
  font.setFamilies({name});
  font.setPixelSize(fontPixelSize(FontRows::kSamplePoints));
  return font;
}

FontRows::FontRows(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

// Replaces the whole list and drops the highlight, since an old index could name another font.
// With two samples 19 pixels high, entry 0 starts at 0 with its separator at 32, entry 1 starts at
// 33, and the list is 65 high.
void FontRows::setNames(const QStringList& names) {
  names_ = names;
  tops_.clear();
  sampleHeights_.clear();
  tops_.reserve(names.size());
  sampleHeights_.reserve(names.size());
  const QString measuring = QString::fromLatin1(kMeasuringText);
  int top = 0;
  for (const QString& name : names) {
    tops_.push_back(top);
    const QFontMetrics metrics(sampleFont(name));
    // Glyphs can reach beyond the font's nominal height, so the larger measure keeps the sample
    // from being cut.
    const int height = std::max(metrics.height(), metrics.boundingRect(measuring).height());
    sampleHeights_.push_back(height);
    top += kNameHeight + height + kSeparatorHeight;
  }
  highlighted_ = -1;
  resize(width(), listHeight());
  update();
}

// Ends at the last separator's top, so that separator falls outside the widget.
int FontRows::listHeight() const { return names_.isEmpty() ? 0 : separatorTop(count() - 1); }

// Returns count() when y lies below every separator, or when the list is empty; callers must check
// for that.
int FontRows::firstEntryReaching(int y) const {
  // Entries grow downwards, so their separators do too.
  int lo = 0, hi = count();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (separatorTop(mid) < y)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

int FontRows::entryAt(int y) const {
  if (y < 0) return -1;
  const int i = firstEntryReaching(y);
  // With a separator at 32, y = 32 finds that entry but is rejected here, while y = 33 already
  // belongs to the next.
  return i < count() && y < separatorTop(i) ? i : -1;
}

QRect FontRows::entryRect(int i) const {
  return QRect(0, nameTop(i), width(), kNameHeight + sampleHeight(i));
}

void FontRows::setHighlighted(int i) {
  if (i == highlighted_) return;
  // Only the entries losing and gaining the highlight are repainted; the range checks let -1 pass
  // as no entry.
  if (highlighted_ >= 0 && highlighted_ < count()) update(entryRect(highlighted_));
  highlighted_ = i;
  if (i >= 0 && i < count()) update(entryRect(i));
}

void FontRows::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect exposed = event->rect();
  const QColor windowBack(toQRgb(systemColour(SystemColour::WindowBackground)));
  const QColor windowText(toQRgb(systemColour(SystemColour::WindowText)));
  const QColor hotBack(toQRgb(systemColour(SystemColour::ActiveTitleBar)));
  const QColor hotText(toQRgb(systemColour(SystemColour::TitleBarText)));
  p.fillRect(exposed, windowBack);
  for (int i = firstEntryReaching(exposed.top()); i < count() && nameTop(i) <= exposed.bottom();
       ++i) {
    const bool hot = i == highlighted_;
    const QString caption = QLatin1Char(' ') + name(i);
    const QRect nameRect(0, nameTop(i), width(), kNameHeight);
    const QRect sampleRect(0, sampleTop(i), width(), sampleHeight(i));
    p.fillRect(nameRect.united(sampleRect), hot ? hotBack : windowBack);
    p.setPen(hot ? hotText : windowText);
    p.setFont(font());
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, caption);
    p.setFont(sampleFont(name(i)));
    p.drawText(sampleRect, Qt::AlignLeft | Qt::AlignVCenter, caption);
    p.fillRect(0, separatorTop(i), width(), kSeparatorHeight, windowText);
  }
}

void FontRows::mouseMoveEvent(QMouseEvent* event) {
  const int i = entryAt(event->position().toPoint().y());
  if (i >= 0) emit hovered(i);
}

// A click chooses the entry it both began and ended on.
void FontRows::mousePressEvent(QMouseEvent* event) {
  pressedEntry_ = event->button() == Qt::LeftButton ? entryAt(event->position().toPoint().y()) : -1;
}

void FontRows::mouseReleaseEvent(QMouseEvent* event) {
  const int pressed = pressedEntry_;
  pressedEntry_ = -1;
  if (event->button() != Qt::LeftButton || pressed < 0) return;
  // The release can arrive from outside the widget while the button is held, and entryAt looks
  // only at y, so x needs this test too.
  if (rect().contains(event->position().toPoint()) &&
      entryAt(event->position().toPoint().y()) == pressed)
    emit chosen(pressed);
}

}  // namespace pm
