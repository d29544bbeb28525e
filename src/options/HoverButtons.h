#pragma once

#include <array>
#include <span>

namespace pm {

class HandDrawnButton;

// One tick of a button row's hover feedback: the button under the pointer
// looks raised, the others flat, and a button whose pressed flag is set keeps
// whatever look it has. The right and bottom edges count as inside. Hidden
// buttons take their look too, unseen.
void hoverButtonRow(std::span<HandDrawnButton* const> row, const std::array<bool, 21>& pressed);

}  // namespace pm
