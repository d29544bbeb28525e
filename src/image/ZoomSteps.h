#pragma once

#include <QSize>
#include <QString>

#include "platform/ZoomBlocks.h"

namespace pm {

// The view's zoom levels in percent: 1, 2, 5, 10, 25, 33.3, 50 and 66.7
// below actual size (the smallest show the widest panorama whole), then 100
// to 1000 in steps of 100. The levels below 100 are exact fractions (a third
// is 100/3), so a canvas pixel covers a whole number of image pixels, or
// three over two.
inline constexpr double kSmallestZoom = 1;
inline constexpr double kLargestZoom = 1000;

// The next level in or out from `percent`, which need not be a level itself;
// at either end the same percent.
double nextZoomLevel(double percent, bool zoomIn);

// The largest level whose canvas of the image (canvasLength, plus its
// one-pixel frame) fits inside `room`, no larger than `ceiling`; the
// smallest level when none fits.
double fitZoomLevel(QSize image, QSize room, double ceiling = kLargestZoom);

// How the caption and the zoom label write a level: whole numbers as they
// are, the thirds with one decimal (33.3, 66.7).
QString zoomText(double percent);
// The same with its unit, as the magnifier's option bar shows it.
QString zoomCaption(double percent);

}  // namespace pm
