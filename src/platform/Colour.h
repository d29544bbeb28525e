#pragma once

#include <QRgb>
#include <cstdint>

namespace pm {

// A colour as the program stores it: red + 256 * green + 65536 * blue, each
// channel 0..255. Only the platform layer converts to Qt's QRgb.
using Colour = std::int32_t;

constexpr Colour RGB(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Channel split by integer division, the way the program's colour arithmetic
// has always done it.
constexpr int blueOf(Colour c) { return c / 65536; }
constexpr int greenOf(Colour c) { return (c - 65536 * blueOf(c)) / 256; }
constexpr int redOf(Colour c) { return c - 65536 * blueOf(c) - 256 * greenOf(c); }

constexpr QRgb toQRgb(Colour c) {
  return 0xff000000u | (static_cast<QRgb>(redOf(c)) << 16) |
         (static_cast<QRgb>(greenOf(c)) << 8) | static_cast<QRgb>(blueOf(c));
}
constexpr Colour fromQRgb(QRgb rgb) {
  return RGB(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
             static_cast<int>(rgb & 0xff));
}

inline constexpr Colour kBlack = RGB(0, 0, 0);
inline constexpr Colour kWhite = RGB(255, 255, 255);

}  // namespace pm
