#pragma once

#include <QSize>
#include <QString>

namespace pm {

class Document;

// Stretches the document's image to `size` by nearest neighbour (pixels are
// repeated or dropped, never blended); a floating selection is written into
// the new image at its place, and what lies under it becomes the stretched
// image there. The undo copy and the changed flag stay as they are. The new
// image is made before the old one goes: when it cannot be had, the image is
// kept and false is returned. The caller has the view follow and refreshes it.
bool stretchImage(Document& document, QSize size);

// What the user is told when stretchImage finds no memory for the new image.
QString noMemoryToResize(QSize size);

}  // namespace pm
