#pragma once

#include <QImage>
#include <QRect>

#include "platform/Colour.h"

namespace pm {

class Document;
struct AppState;

// The magic wand's tolerance, as its option bar sets it (0..255).
int wandTolerance(const AppState& settings);

// Adds a shape (image pixels `box`, its mask; null for the whole box) to
// the floating selection, or takes it away: the selection is dropped where
// it is and the combined shape lifted from the image. Taking everything
// away leaves no selection.
void combineWithSelection(Document& document, const QRect& box, const QImage& mask, bool add,
                          Colour background);

// The pixels of the image outside the floating selection become the
// selection (all of them when none floats); a selection that held the
// whole image leaves none.
void invertSelection(Document& document, Colour background);

}  // namespace pm
