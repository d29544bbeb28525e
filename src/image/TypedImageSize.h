#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace pm {

// The longest side of an image the program holds: a 16-bit count, as the
// picture files the program reads and writes store it. How many pixels an
// image may have in all is up to the machine's memory (platform/MemoryRoom).
inline constexpr int kMaxImageSide = 65535;
inline constexpr long long kMaxImagePixels = static_cast<long long>(kMaxImageSide) * kMaxImageSide;

// The size typed into a dialog's width and height boxes, or nothing when
// either is not a whole number from 1 to kMaxImageSide.
std::optional<QSize> typedImageSize(const QString& width, const QString& height);

// What the user is told when typedImageSize refuses a size.
QString imageSizeRule();

}  // namespace pm
