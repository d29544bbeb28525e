#pragma once

#include <functional>

class QWidget;

namespace pm {

// Gives a dialog window the keys users expect of any dialog, whatever widget
// class it is built from: Return (or Enter) runs `accept` and Escape runs
// `cancel`, wherever the focus is inside it. A push button that has the focus
// is pressed by Return instead, so the key never does the opposite of the
// button the user is on. Every dialog window of the program calls this once.
void acceptAndCancelKeys(QWidget& dialog, std::function<void()> accept,
                         std::function<void()> cancel);

}  // namespace pm
