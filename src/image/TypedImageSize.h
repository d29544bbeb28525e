#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace pm {

// The largest image the program makes: each side fits the 16-bit values the
// view and the tools work with, and the pixel count keeps the image and its
// copies within reach of an ordinary machine's memory.
inline constexpr int kMaxImageSide = 32767;
inline constexpr long long kMaxImagePixels = 100'000'000;

// The size typed into a dialog's width and height boxes, or nothing when
// either is not a whole number from 1 to kMaxImageSide or the image would
// have more than kMaxImagePixels pixels.
std::optional<QSize> typedImageSize(const QString& width, const QString& height);

// What the user is told when typedImageSize refuses a size.
QString imageSizeRule();

}  // namespace pm
