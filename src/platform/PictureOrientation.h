#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace pm {

// How a camera was held, as its EXIF orientation tag (1 to 8) says; 1, the
// picture as stored, when the tag is missing or makes no sense.
int exifOrientation(const QByteArray& app1);

// The size of a stored picture once it is turned upright.
QSize uprightSize(QSize stored, int orientation);

// The stored picture turned upright: mirrored, flipped and turned by quarter
// turns, never resampled.
QImage turnedUpright(QImage stored, int orientation);

}  // namespace pm
