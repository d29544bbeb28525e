/*
 * Draws a two-pixel groove over its parent panel and keeps it as long as the panel. The
 * constructor registers the line as an event filter on the panel, so each resize reaches
 * followPanel, which lays the line out again; painting reads the system colours afresh.
 */
#include "options/EtchedLine.h"

#include <QEvent>
#include <QPainter>

#include "platform/SystemColours.h"

namespace pm {

EtchedLine::EtchedLine(QWidget* panel, Qt::Orientation orientation)
    : SameWhenDisabled<QWidget>(panel), orientation_(orientation) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  panel->installEventFilter(this);
  followPanel();
  // A child made after its panel is already visible stays hidden until shown.
  show();
}

void EtchedLine::followPanel() {
  const QWidget* panel = parentWidget();
  if (orientation_ == Qt::Horizontal)
    setGeometry(0, 0, panel->width(), 2);
  else
    setGeometry(0, 0, 2, panel->height());
  raise();
}

bool EtchedLine::eventFilter(QObject* watched, QEvent* event) {
  // The resize is only observed: the base result is returned, so the panel still handles the
  // event.
  if (watched == parentWidget() && event->type() == QEvent::Resize) followPanel();
  return QWidget::eventFilter(watched, event);
}

void EtchedLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QColor shadow(toQRgb(systemColour(SystemColour::ButtonShadow)));
  const QColor highlight(toQRgb(systemColour(SystemColour::Highlight3D)));
  if (orientation_ == Qt::Horizontal) {
    p.fillRect(0, 0, width(), 1, shadow);
    p.fillRect(0, 1, width(), 1, highlight);
  } else {
    p.fillRect(0, 0, 1, height(), shadow);
    p.fillRect(1, 0, 1, height(), highlight);
  }
}

}  // namespace pm
