#pragma once

#include <QSize>
#include <QString>

#include "image/CanvasSize.h"
#include "platform/Colour.h"

namespace pm {

class Document;

// Stretches the document's image to `size` by nearest neighbour (pixels are
// repeated or dropped, never blended) or, when `smooth`, averaging what
// shrinks and interpolating what grows; a floating selection is written into the new image at its
// place, and what lies under it becomes the resized image there. The undo
// copy and the changed flag stay as they are. The new image is made before
// the old one goes: when it cannot be had, the image is kept and false is
// returned. The caller has the view follow and refreshes it.
bool stretchImage(Document& document, QSize size, bool smooth = false);

// Gives the document's image a canvas of `size` with the old picture placed
// by `anchor`, new area in the background colour; a floating selection is
// dropped into the image first. Takes the undo copy first and marks the
// image changed. False, with the image as it was, when there is no memory.
// The caller has the view follow and refreshes it.
bool extendCanvas(Document& document, QSize size, Anchor anchor, Colour background);

// What the user is told when stretchImage finds no memory for the new image.
QString noMemoryToResize(QSize size);

}  // namespace pm
