#pragma once

#include <QImage>

namespace pm {

// The desktop clipboard (clipboard mode, not the mouse selection), as the
// Edit menu uses it: bitmaps only, shared with every other program.

// Whether the clipboard offers an image, without fetching it (another program
// may have to convert a large one first).
bool clipboardHoldsBitmap();
// The clipboard's image, or a null image when it holds none.
QImage clipboardBitmap();
// Replaces whatever the clipboard held with the image.
void putBitmapOnClipboard(const QImage& bitmap);

}  // namespace pm
