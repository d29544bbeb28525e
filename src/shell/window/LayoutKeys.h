#pragma once

#include <QObject>

namespace pm {

// Makes the program's keys work by position on any keyboard layout. Watches
// every key the application delivers; a key that types a letter of a
// non-Latin script (Cyrillic, Greek, ...) is taken for the US key at the
// same place (src/platform/KeyPositions.h):
// - without Control or Alt, it reaches its widget as that key, so the P key
//   chooses the pen; never in a widget that takes typed text (the text box,
//   a dialog's line edit) or finds a list's rows by it, where it is the
//   letter the user typed;
// - with Control or Alt it is a shortcut: the focused widget gets it as the
//   Latin key when it claims that key for itself (the text box's Ctrl+Z
//   undoes its typing), else the enabled action of the window whose key it
//   is acts (Ctrl+Z undoes the image), else Alt opens the menu whose access
//   key it is.
// Keys of a Latin layout pass untouched.
class LayoutKeys : public QObject {
 public:
  explicit LayoutKeys(QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace pm
