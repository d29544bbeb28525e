#pragma once

#include <array>
#include <span>

namespace pm {

class HandDrawnButton;

// Gives every button of a row its hover feedback, button i governed by
// pressed flag i (see HandDrawnButton::giveHoverFeedback).
void giveRowHoverFeedback(std::span<HandDrawnButton* const> row,
                          const std::array<bool, 21>& pressed);

}  // namespace pm
