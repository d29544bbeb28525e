#pragma once

#include <QEvent>

namespace pm {

// A widget of ours that shows the same pixels whether its window takes input
// or not. Qt repaints every widget of a window when the window is disabled
// and again when it is enabled (around a dialog or a long command); these
// skip both repaints.
template <class Widget>
class SameWhenDisabled : public Widget {
 public:
  using Widget::Widget;

 protected:
  void changeEvent(QEvent* event) override {
    if (event->type() != QEvent::EnabledChange) Widget::changeEvent(event);
  }
};

}  // namespace pm
