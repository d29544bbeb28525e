// The airbrush and the brighten and darken brush: every pixel of the dab
// moves part of the way towards one colour (the foreground, white or
// black), by an amount its ring decides.

#include <QRgb>
#include <algorithm>
#include <array>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// The step of one channel k towards the channel f over `steps` steps.
inline double channelStep(int f, int k, int steps) {
  return f != k ? static_cast<double>(f - k) / steps : 0.0;
}

// The channel `pos` steps back from f towards k, held to 0..255 and rounded.
inline int stepBack(int f, double step, int pos) {
  return roundChannel(std::clamp(f - pos * step, 0.0, 255.0));
}

// One channel k moved towards the channel f: the fraction pos / steps of the
// way from f back to k, in real numbers, held to 0..255 and rounded.
int towardsChannel(int f, int k, int steps, int pos) {
  return stepBack(f, channelStep(f, k, steps), pos);
}

// A ring's table of stepBack(f, step[k], pos) for every channel value k,
// two values at a time where the processor has the instructions for it:
// the same operations on the same doubles, so the same results.
void fillTable(int f, const double* step, int pos, uchar* result) {
#ifdef __SSE2__
  const __m128d from = _mm_set1_pd(f), back = _mm_set1_pd(pos);
  const __m128d low = _mm_setzero_pd(), high = _mm_set1_pd(255.0);
  const __m128d shift = _mm_set1_pd(6755399441055744.0);
  for (int k = 0; k < 256; k += 4) {
    const auto channels = [&](int at) {
      const __m128d v = _mm_sub_pd(from, _mm_mul_pd(back, _mm_loadu_pd(step + at)));
      const __m128d held = _mm_min_pd(_mm_max_pd(v, low), high);
      return _mm_cvttpd_epi32(_mm_sub_pd(_mm_add_pd(held, shift), shift));
    };
    const __m128i four = _mm_unpacklo_epi64(channels(k), channels(k + 2));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(four, four), _mm_setzero_si128());
    const int packed = _mm_cvtsi128_si32(bytes);
    std::memcpy(result + k, &packed, 4);
  }
#else
  for (int k = 0; k < 256; ++k) result[k] = static_cast<uchar>(stepBack(f, step[k], pos));
#endif
}

// The blend of one dab, ring by ring. A ring with enough pixels looks each
// channel up in a table of its 256 results for that ring; a grey, black or
// white target shares one table among the three channels.
class RingBlend {
 public:
  RingBlend(Colour towards, int steps) {
    target_ = {redOf(towards), greenOf(towards), blueOf(towards)};
    for (int c = 0; c < 3; ++c) {
      table_[c] = c;
      for (int e = 0; e < c; ++e)
        if (target_[e] == target_[c]) {
          table_[c] = table_[e];
          break;
        }
    }
    // Each channel value's step is the same in every ring: worked out once
    // a dab, so a ring's table or pixel costs no division.
    for (int c = 0; c < 3; ++c)
      if (table_[c] == c)
        for (int k = 0; k < 256; ++k) steps_[c][k] = channelStep(target_[c], k, steps);
  }

  // The ring about to be laid: its pixels keep pos / steps of their colour.
  // `pixels` is about how many it holds.
  void startRing(int pos, int pixels) {
    pos_ = pos;
    const int tables = 1 + (table_[1] == 1) + (table_[2] == 2);
    lookUp_ = 3 * pixels > 256 * tables;
    if (!lookUp_) return;
    for (int c = 0; c < 3; ++c)
      if (table_[c] == c) fillTable(target_[c], steps_[c].data(), pos, results_[c].data());
  }

  void apply(QRgb* from, QRgb* to) const {
    if (lookUp_) {
      const uchar* red = results_[table_[0]].data();
      const uchar* green = results_[table_[1]].data();
      const uchar* blue = results_[table_[2]].data();
      for (QRgb* p = from; p != to; ++p)
        *p = 0xff000000u | QRgb{red[qRed(*p)]} << 16 | QRgb{green[qGreen(*p)]} << 8 |
             QRgb{blue[qBlue(*p)]};
    } else {
      for (QRgb* p = from; p != to; ++p)
        *p = 0xff000000u | static_cast<QRgb>(channel(0, qRed(*p)) << 16 |
                                             channel(1, qGreen(*p)) << 8 | channel(2, qBlue(*p)));
    }
  }

 private:
  int channel(int c, int k) const { return stepBack(target_[c], steps_[table_[c]][k], pos_); }

  std::array<int, 3> target_{};
  std::array<std::array<double, 256>, 3> steps_{};
  std::array<int, 3> table_{};  // which channel's table each channel shares
  int pos_ = 0;
  bool lookUp_ = false;
  std::array<std::array<uchar, 256>, 3> results_{};
};

// The pixels a disc of radius `reach` around (cx, cy) covers on the image.
QRect discOnImage(const QImage& target, int cx, int cy, int reach) {
  return QRect(cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1) & target.rect();
}

// Moves every pixel of the dab towards one colour: the pixels of ring i keep
// the fraction keep(i) / steps of their own colour.
//
// Each pixel changes once and on its own, so the order of the visits does
// not matter here; and a disc turned a quarter is the same disc, so the
// walk's column runs serve as row runs and the blend runs along scanlines.
template <typename Keep>
QRect blendRings(QImage& target, int cx, int cy, int size, int rings, Colour towards, int steps,
                 Keep keep) {
  if (rings <= 0 || steps <= 0) return {};
  const QRect changed = discOnImage(target, cx, cy, ringRadius(size, rings, rings));
  if (changed.isEmpty()) return {};
  RingBlend blend(towards, steps);
  uchar* const bits = target.bits();
  const qsizetype stride = target.bytesPerLine();
  int ring = 0, inner = 0;
  walkRings(size, rings, [&](int i, int dy, int dxFirst, int dxLast) {
    if (i != ring) {
      const int r = ringRadius(size, rings, i);
      blend.startRing(keep(i), static_cast<int>(3.15 * (r * r - inner * inner)));
      ring = i;
      inner = r;
    }
    const int y = cy + dy;
    if (y < changed.top() || y > changed.bottom()) return;
    const int first = std::max(cx + dxFirst, changed.left());
    const int last = std::min(cx + dxLast, changed.right());
    if (first > last) return;
    auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
    blend.apply(line + first, line + last + 1);
  });
  return changed;
}

// A colour moved towards f, channel by channel, from the signed split: the
// invalid colour -1 is red -1, green 0, blue 0.
Colour blendChannels(Colour k, Colour f, int steps, int pos) {
  return RGB(towardsChannel(redOf(f), redOf(k), steps, pos),
             towardsChannel(greenOf(f), greenOf(k), steps, pos),
             towardsChannel(blueOf(f), blueOf(k), steps, pos));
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
