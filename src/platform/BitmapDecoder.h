#pragma once

#include <QIODevice>

#include "platform/PictureFiles.h"

namespace pm {

// Whether the first bytes of a file say it is a bitmap.
bool looksLikeBitmap(const QByteArray& firstBytes);

// Decodes the bitmap file that `device` holds, from its current position,
// straight into a fresh pixel store: the picture is never copied. Every pixel
// comes out defined: those that a run-length-coded bitmap skips take palette
// entry 0. Narrow channels widen to the full 0..255 range.
//
// Alpha: the document has none, so a bitmap's alpha channel is read only
// where its bit-field masks declare one, and only if it is in use. A picture
// whose alpha is all zero (writers often declare a channel they never fill)
// or all opaque comes out as RGB32; any other keeps its alpha, and the
// document composes it over the back colour like any transparent picture.
PictureRead decodeBitmap(QIODevice& device, PictureLimits limits);

}  // namespace pm
