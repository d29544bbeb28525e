#include "platform/FitText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <functional>

namespace pm {

namespace {

constexpr int kSmallestPixels = 9;

// The label's font, or the first on the ladder (condensed, then one pixel
// smaller at a time) in which the text fits.
QFont fittingFont(const QLabel& label, const std::function<bool(const QFont&)>& fits) {
  QFont font = label.font();
  if (fits(font)) return font;
  font.setStretch(QFont::Condensed);
  for (int px = QFontInfo(font).pixelSize(); px >= kSmallestPixels; --px) {
    font.setPixelSize(px);
    if (fits(font)) return font;
  }
  return font;
}

// Without an indent of its own, a framed label keeps half an 'x' clear on the
// side it aligns to. The room leaves one indent clear whatever the alignment
// is now: a label may change sides with its value.
int textRoom(const QLabel& label, const QFont& font) {
  int indent = label.indent();
  if (indent < 0)
    indent = label.frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(u'x') / 2 : 0;
  return label.contentsRect().width() - 2 * label.margin() - indent;
}

}  // namespace

void fitCaption(QLabel& label, int room) {
  const QString text = label.text();
  label.setFont(fittingFont(
      label, [&](const QFont& f) { return QFontMetrics(f).horizontalAdvance(text) <= room; }));
  label.adjustSize();
}

void fitValueLabel(QLabel& label, const QString& widest) {
  label.setFont(fittingFont(label, [&](const QFont& f) {
    return QFontMetrics(f).horizontalAdvance(widest) <= textRoom(label, f);
  }));
}

}  // namespace pm
