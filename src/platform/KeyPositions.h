#pragma once

#include <QtGlobal>

class QKeyEvent;

namespace pm {

// The program's letter keys act by where the key sits on the keyboard as
// well as by the letter it types: with a Cyrillic or Greek layout active,
// the key that types "з" is still the P key.

// The key the US layout has at a position, given as the window system's
// native scan code (on X11 and Wayland the evdev code plus 8): a Latin
// letter (Qt::Key_A..Qt::Key_Z) or one of the punctuation keys among the
// letters ([ ] ; ' , . / `), or 0 for any other position.
int usKeyAtScanCode(quint32 nativeScanCode);

// The key an event stands for by position: its own key() whenever that is a
// Latin letter or no letter at all (so Latin layouts behave exactly as they
// always did, and punctuation keeps its meaning), else the US key at its
// position when that is known, else its own key() again.
int keyByPosition(const QKeyEvent& event);

}  // namespace pm
