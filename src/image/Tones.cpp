#include "image/Tones.h"

#include <algorithm>

namespace pm {

namespace {

// The rounded sum s/255 in whole numbers: s/255 never lies within 1/510 of a
// half, so the floating-point sum of the three weighted channels rounds to
// the same level as (2s + 255) / 510, without a division per channel.
constexpr unsigned greyOfRgb(QRgb pixel) {
  const unsigned red = (pixel >> 16) & 0xffu;
  const unsigned green = (pixel >> 8) & 0xffu;
  const unsigned blue = pixel & 0xffu;
  const unsigned weighted = 150 * green + 76 * red + 28 * blue;
  return (2 * weighted + 255) / 510;
}

template <Tone tone>
constexpr QRgb tonedRgb(unsigned g) {
  switch (tone) {
    case Tone::BlackAndWhite:
      return g << 16 | g << 8 | g;
    case Tone::RedAndWhite:
      return 0xffu << 16 | g << 8 | g;
    case Tone::RedAndBlack:
      return g << 16;
    case Tone::GreenAndWhite:
      return g << 16 | 0xffu << 8 | g;
    case Tone::GreenAndBlack:
      return g << 8;
    case Tone::BlueAndWhite:
      return g << 16 | g << 8 | 0xffu;
    case Tone::BlueAndBlack:
      return g;
  }
  return 0;
}

template <Tone tone>
void toneBlock(QImage& image, int first, int end) {
  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const int width = end - first;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * stride) + first;
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = row[x];
      row[x] = (pixel & 0xff000000u) | tonedRgb<tone>(greyOfRgb(pixel));
    }
  }
}

// Runs action.operator()<tone>, so each tone gets a pixel loop of its own
// with no choice left inside it.
template <class Action>
void withTone(Tone tone, Action&& action) {
  switch (tone) {
    case Tone::BlackAndWhite:
      return action.template operator()<Tone::BlackAndWhite>();
    case Tone::RedAndWhite:
      return action.template operator()<Tone::RedAndWhite>();
    case Tone::RedAndBlack:
      return action.template operator()<Tone::RedAndBlack>();
    case Tone::GreenAndWhite:
      return action.template operator()<Tone::GreenAndWhite>();
    case Tone::GreenAndBlack:
      return action.template operator()<Tone::GreenAndBlack>();
    case Tone::BlueAndWhite:
      return action.template operator()<Tone::BlueAndWhite>();
    case Tone::BlueAndBlack:
      return action.template operator()<Tone::BlueAndBlack>();
  }
}

}  // namespace

int GreyLevel(Colour colour) { return static_cast<int>(greyOfRgb(toQRgb(colour))); }

bool isTone(int menuIndex) {
  switch (menuIndex) {
    case 0:
    case 2:
    case 3:
    case 5:
    case 6:
    case 8:
    case 9:
      return true;
    default:
      return false;
  }
}

Colour toneColour(Tone tone, int grey) {
  const unsigned g = static_cast<unsigned>(std::clamp(grey, 0, 255));
  QRgb rgb = 0;
  withTone(tone, [&]<Tone t>() { rgb = tonedRgb<t>(g); });
  return fromQRgb(rgb);
}

void toneColumns(QImage& image, int firstColumn, int endColumn, Tone tone) {
  firstColumn = std::max(firstColumn, 0);
  endColumn = std::min(endColumn, image.width());
  if (image.isNull() || firstColumn >= endColumn) return;
  withTone(tone, [&]<Tone t>() { toneBlock<t>(image, firstColumn, endColumn); });
}

}  // namespace pm
