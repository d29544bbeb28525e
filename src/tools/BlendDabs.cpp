// The airbrush and the brighten and darken brush: every pixel of the dab
// moves part of the way towards one colour (the foreground, white or
// black), by an amount its ring decides.

#include <QRgb>
#include <algorithm>
#include <array>

#include "platform/Rounding.h"
#include "tools/BrushDabs.h"
#include "tools/RingWalk.h"

namespace pm {

namespace {

// Half to even like roundHalfEven, without a library call per channel: past
// 2^52 a double has no fraction, so adding and taking away 1.5 * 2^52 rounds
// in the current (nearest, ties to even) mode. Exact for |v| < 2^51.
inline int roundChannel(double v) {
  constexpr double kShift = 6755399441055744.0;
  return static_cast<int>((v + kShift) - kShift);
}

// One blend, with the division done once per dab: (f - k) / steps is the
// same double whichever pixel asks for it, so a table of it over every
// difference of two channels gives the very results of dividing each time.
class Blend {
 public:
  Blend(Colour towards, int steps) {
    for (int d = -255; d <= 255; ++d) quotient_[d + 255] = static_cast<double>(d) / steps;
    channel_ = {redOf(towards), greenOf(towards), blueOf(towards)};
  }

  QRgb apply(QRgb pixel, int pos) const {
    const int r = channel(channel_[0], qRed(pixel), pos);
    const int g = channel(channel_[1], qGreen(pixel), pos);
    const int b = channel(channel_[2], qBlue(pixel), pos);
    return 0xff000000u | static_cast<QRgb>(r << 16 | g << 8 | b);
  }

 private:
  int channel(int f, int k, int pos) const {
    const double value = f - pos * quotient_[f - k + 255];
    return roundChannel(std::clamp(value, 0.0, 255.0));
  }

  std::array<int, 3> channel_{};
  std::array<double, 511> quotient_{};
};

// The pixels a disc of radius `reach` around (cx, cy) covers on the image.
QRect discOnImage(const QImage& target, int cx, int cy, int reach) {
  return QRect(cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1) & target.rect();
}

// Moves every pixel of the dab towards one colour: the pixels of ring i keep
// the fraction keep(i) / steps of their own colour.
template <typename Keep>
QRect blendRings(QImage& target, int cx, int cy, int size, int rings, Colour towards, int steps,
                 Keep keep) {
  if (rings <= 0 || steps <= 0) return {};
  const QRect changed = discOnImage(target, cx, cy, ringRadius(size, rings, rings));
  if (changed.isEmpty()) return {};
  const Blend blend(towards, steps);
  // A column of pixels is no scanline: the walk steps from row to row.
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  int ring = 0, pos = 0;
  walkRings(size, rings, [&](int i, int dx, int dyFirst, int dyLast) {
    const int x = cx + dx;
    if (x < changed.left() || x > changed.right()) return;
    const int first = std::max(cy + dyFirst, changed.top());
    const int last = std::min(cy + dyLast, changed.bottom());
    if (i != ring) {
      ring = i;
      pos = keep(i);
    }
    uchar* row = bits + first * stride + qsizetype{x} * 4;
    for (int y = first; y <= last; ++y, row += stride) {
      auto* pixel = reinterpret_cast<QRgb*>(row);
      *pixel = blend.apply(*pixel, pos);
    }
  });
  return changed;
}

// A colour's channels as the blends compute them: real numbers from the
// signed split, held to 0..255 and rounded.
Colour blendChannels(Colour k, Colour f, int steps, int pos) {
  const auto one = [&](int fc, int kc) {
    const double step = fc != kc ? static_cast<double>(fc - kc) / steps : 0.0;
    return roundToInt(std::clamp(fc - pos * step, 0.0, 255.0));
  };
  return RGB(one(redOf(f), redOf(k)), one(greenOf(f), greenOf(k)), one(blueOf(f), blueOf(k)));
}

}  // namespace

Colour BlendWithForeground(Colour k, int steps, int pos, Colour foreground) {
  return steps <= 0 ? k : blendChannels(k, foreground, steps, pos);
}

Colour ShadeColor(Colour colour, int n, int t, bool darken) {
  return n <= 0 ? colour : blendChannels(colour, darken ? kBlack : kWhite, n, t);
}

QRect AirbrushDab(QImage& target, int x, int y, int size, int rings, double pressure,
                  Colour foreground) {
  const double share = 10 - pressure / 10;
  const int steps = roundToInt((11 - pressure / 10) * rings);
  return blendRings(target, x, y, size, rings, foreground, steps,
                    [&](int i) { return roundToInt(share * rings + i); });
}

QRect BrightenBrush(QImage& target, int cx, int cy, int S, int H, double pressure, bool darken) {
  const int n = roundToInt((101 - pressure) * H);
  return blendRings(target, cx, cy, S, H, darken ? kBlack : kWhite, n,
                    [&](int i) { return roundToInt(i + (100 - pressure) * H); });
}

}  // namespace pm
