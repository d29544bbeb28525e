#pragma once

#include <Qt>

namespace pm {

class PanelHost;
class frmSelector;

// "[" and "]" make the current tool's size (pen width, brush and border
// sizes, text size) one step smaller or larger; with Shift, ten steps.
//
// A step is one whole pixel, as the value label shows the size: the
// selector's thumb moves by less than a pixel of size, and a key that left
// the label as it was would seem to do nothing. The size lands on a whole
// value within the selector's range.

inline constexpr Qt::Key kSmallerSizeKey = Qt::Key_BracketLeft;
inline constexpr Qt::Key kLargerSizeKey = Qt::Key_BracketRight;
inline constexpr int kShiftSizeSteps = 10;

// The selector holding a tool's size: its option in pixels. -1 for a tool
// without one.
int sizeSelectorOf(int tool);

// The steps a key asks for: -1 or 1 for "[" and "]", -10 or 10 with Shift
// (which some keyboards report as "{" and "}"), 0 for any other key.
int sizeKeySteps(int key, Qt::KeyboardModifiers modifiers);

// Steps selector `index` by whole values within its range and shows the
// value at once: on its label, on the value selector when it is open on
// it, and, for the text size, on the text tool's open box.
void stepSelector(PanelHost& main, frmSelector* selector, int index, int steps);

// Steps the current tool's size, showing it at once on the option bar and
// on the value selector when it is open on that size; the text tool's open
// box takes the new size too. False when the tool has no size.
bool stepToolSize(PanelHost& main, frmSelector* selector, int steps);

}  // namespace pm
