#pragma once

#include <QString>

#include "platform/PictureRows.h"
#include "platform/WholeFileWrite.h"

namespace pm {

// The PNG bytes of the picture, 8-bit RGB without alpha (the document's
// pixels are opaque), 96 dots per inch, handed to `write` in pieces as the
// rows are compressed one at a time: a picture of any size is never held
// twice. `taken` hears of each row and may stop the encoding. Returns the
// reason of a failure (a sentence for the user), or an empty string.
QString encodePng(PictureRows& rows, const ByteSink& write, const RowsTaken& taken);

}  // namespace pm
