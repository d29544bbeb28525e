#pragma once

#include <QByteArray>
#include <QIODevice>

#include "platform/PictureFiles.h"
#include "platform/ReadProgress.h"

namespace pm {

// Whether the first bytes of a file (eight at least) say it is a PNG.
bool looksLikePng(const QByteArray& firstBytes);

// Decodes the PNG file that `device` holds, from its current position,
// straight into a fresh pixel store: 32-bit RGB, or 32-bit ARGB where the
// file has transparency (an alpha channel or a transparent colour), which
// the document composes over its back colour (64-bit RGBA for 16-bit
// channels with an alpha). Palette, grey, 16-bit and interlaced files read
// as they look.
// A file cut short, or damaged anywhere up to its end, is refused.
PictureRead decodePng(QIODevice& device, PictureLimits limits, const ReadProgress& progress = {});

}  // namespace pm
