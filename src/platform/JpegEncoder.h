#pragma once

#include <QImage>
#include <QString>

#include "platform/PictureRows.h"
#include "platform/WholeFileWrite.h"

namespace pm {

// The JPEG bytes of the image at `quality` (1 to 100), handed to `write` in
// pieces. The colour is kept at the full resolution of the picture (4:4:4):
// halving it, as encoders commonly do, turns a red line one pixel wide into
// a dark brown smear. Baseline, so every reader opens it; 96 dots per inch,
// like the program's bitmaps. Returns the reason of a failure (a sentence
// for the user), or an empty string; a refusal of `write` stops it at once.
QString encodeJpeg(const QImage& image, int quality, const ByteSink& write);

// The same from rows taken in order; `taken` hears of each row and may stop
// the encoding ("The save was cancelled.").
QString encodeJpeg(PictureRows& rows, int quality, const ByteSink& write, const RowsTaken& taken);

}  // namespace pm
