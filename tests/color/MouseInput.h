#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace pm::test {

// Mouse events sent straight to a control, at positions in the widget's own
// pixels (frame included), as the windowing system would deliver them.
inline void sendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

inline void press(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonPress, pos, button, button);
}
inline void moveTo(QWidget* w, QPointF pos, Qt::MouseButton held = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}
inline void release(QWidget* w, QPointF pos, Qt::MouseButton button = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}
inline void click(QWidget* w, QPointF pos = QPointF(2, 2),
                  Qt::MouseButton button = Qt::LeftButton) {
  press(w, pos, button);
  release(w, pos, button);
}

}  // namespace pm::test
