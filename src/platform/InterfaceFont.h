#pragma once

namespace pm {

// The panels and dialogs are laid out to the pixel for a small 8-point
// interface font; applying it program-wide keeps captions inside their places.
void applyInterfaceFont();

}  // namespace pm
