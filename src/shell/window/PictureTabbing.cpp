/*
 * Sends the focus from a picture to the panels by one key filter, owned by the frame and installed
 * on both frame and canvas; keys it does not use go on to the widget.
 */
#include "shell/window/PictureTabbing.h"

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace pm {

namespace {

class TabOut : public QObject {
 public:
  TabOut(QObject* parent, QWidget& next, QWidget& previous)
      : QObject(parent), next_(&next), previous_(&previous) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers others = key.modifiers() & ~Qt::ShiftModifier;
    if (others != Qt::NoModifier) return false;
    if (key.key() == Qt::Key_Tab && !key.modifiers().testFlag(Qt::ShiftModifier) && next_) {
      next_->setFocus(Qt::TabFocusReason);
      return true;
    }
    // Qt reports Shift+Tab as Key_Backtab.
    if (key.key() == Qt::Key_Backtab && previous_) {
      previous_->setFocus(Qt::BacktabFocusReason);
      return true;
    }
    return false;
  }

 private:
  // Becomes null when its widget is destroyed; the key then goes on unused.
  QPointer<QWidget> next_;
  QPointer<QWidget> previous_;
};

}  // namespace

void tabOutOfPicture(QWidget& frame, QWidget& canvas, QWidget& next, QWidget& previous) {
  auto* filter = new TabOut(&frame, next, previous);
  frame.installEventFilter(filter);
  canvas.installEventFilter(filter);
}

}  // namespace pm
