#pragma once

#include <QByteArray>
#include <QIODevice>

#include "platform/PictureFiles.h"
#include "platform/ReadProgress.h"

namespace pm {

// Whether the first bytes of a file say it is a JPEG.
bool looksLikeJpeg(const QByteArray& firstBytes);

// Decodes the JPEG file that `device` holds, from its current position,
// straight into a fresh pixel store, turned upright as the camera was held.
// A file that ends before the picture does still gives what it holds, with
// `incomplete` saying how much that is; the rest of the picture is grey.
// `progress` hears of the rows handed out, and may stop the read.
PictureRead decodeJpeg(QIODevice& device, PictureLimits limits, const ReadProgress& progress = {});

}  // namespace pm
