#pragma once

#include <Qt>

namespace pm {

// The keys that shape a drag while they are held: Shift makes a box a
// square (an ellipse a circle) and turns a line to the nearest 15 degrees;
// the centre key grows a box from the press point as its centre.
//
// The centre key is Control, not Alt: on many Linux desktops Alt with the
// button held moves the window, and the program never sees that drag.
struct DragKeys {
  bool square = false;
  bool fromCentre = false;
  // Alt shapes no drag; held at a selection's press it takes away.
  bool alt = false;

  friend bool operator==(DragKeys, DragKeys) = default;
};

inline constexpr Qt::Key kSquareKey = Qt::Key_Shift;
inline constexpr Qt::Key kFromCentreKey = Qt::Key_Control;

// The drag keys a key event's or mouse event's modifiers hold.
inline DragKeys dragKeysOf(Qt::KeyboardModifiers modifiers) {
  return {modifiers.testFlag(Qt::ShiftModifier), modifiers.testFlag(Qt::ControlModifier),
          modifiers.testFlag(Qt::AltModifier)};
}

}  // namespace pm
