#pragma once

#include <QString>

class QLabel;

namespace pm {

// The panels are laid out to the pixel for a narrow interface font. Text that
// would not fit its place is set condensed, then smaller, down to the smallest
// size that still reads; the place itself never moves.

// A caption: the label is sized to its text, which must not run into the
// control `room` pixels to its right.
void fitCaption(QLabel& label, int room);

// A label of fixed size that shows changing values: `widest` is the longest
// text it will ever show, and it must fit whole between the label's frame and
// indent.
void fitValueLabel(QLabel& label, const QString& widest);

}  // namespace pm
