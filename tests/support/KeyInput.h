#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace pm::test {

// A key pressed and released where the window system would deliver it: to
// the widget that has the focus in `window` (or the window itself), whence
// a key the widget leaves unused climbs to its parents.
inline void typeKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QKeyEvent down(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &up);
}

}  // namespace pm::test
