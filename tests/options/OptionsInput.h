#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace pm::test {

// Mouse events delivered straight to a control at positions in its own
// pixels, as the window system would deliver them.
inline void sendMouse(QWidget* w, QEvent::Type type, QPointF pos, Qt::MouseButton button,
                      Qt::MouseButtons held) {
  QMouseEvent event(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &event);
}

// Moves the pointer over a control through the window system, as the user
// moves the mouse: the controls it leaves and enters get their leave and
// enter events.
inline void pointerTo(QWidget* w, QPoint pos) {
  QWidget* window = w->window();
  QTest::mouseMove(window->windowHandle(), w->mapTo(window, pos));
}

inline void clickOn(QWidget* w) {
  const QPointF centre(w->width() / 2.0, w->height() / 2.0);
  sendMouse(w, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
  sendMouse(w, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
}

// Presses on a control at x and drags the pointer dx pixels to the side in
// a few steps, each delivered at the pointer's place relative to where the
// control is by then (a dragged thumb moves under the pointer), then lets go.
inline void dragBy(QWidget* w, double x, double dx, int steps = 4) {
  const QPointF start(x, w->height() / 2.0);
  const QPointF startOnScreen = w->mapToGlobal(start);
  sendMouse(w, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  QPointF local = start;
  for (int k = 1; k <= steps; ++k) {
    local = w->mapFromGlobal(startOnScreen + QPointF(dx * k / steps, 0));
    sendMouse(w, QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton);
  }
  sendMouse(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
}

}  // namespace pm::test
