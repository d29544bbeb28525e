// The flood fill works on rows of bits, one bit per pixel, 64 pixels to a
// word: a row's pixels of the region's colour become a bit mask once, and
// filling a row is a few word operations however the region is cut up. A
// region of one-pixel runs (a comb, a dither, a hatching) thus costs about
// what a solid one does, instead of one stacked item per pixel.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Raster.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pm {

namespace {

using Bits = std::uint64_t;
constexpr int kWordPixels = 64;
constexpr QRgb kColourBits = 0xFFFFFFu;  // an RGB32 pixel less its unused byte

// Which pixels join the region: those whose largest channel difference from
// the region's colour is at most the tolerance (0: exactly that colour).
struct Likeness {
  QRgb target;
  int tolerance;
  bool matches(QRgb px) const {
    if (tolerance == 0) return (px & kColourBits) == target;
    return std::abs(qRed(px) - qRed(target)) <= tolerance &&
           std::abs(qGreen(px) - qGreen(target)) <= tolerance &&
           std::abs(qBlue(px) - qBlue(target)) <= tolerance;
  }
};

// Bit i set where pixel i of the n (at most 64) pixels is like the region's
// colour.
Bits matchingPixels(const QRgb* px, int n, const Likeness& like) {
  Bits bits = 0;
  int i = 0;
#if defined(__SSE2__)
  // Sixteen pixels at a time: four compares narrowed to one byte each. A
  // pixel is alike where no byte of its channels differs by more than the
  // tolerance: the differences less the tolerance, saturated, are all zero.
  const __m128i colourBits = _mm_set1_epi32(static_cast<int>(kColourBits));
  const __m128i wanted = _mm_set1_epi32(static_cast<int>(like.target));
  const __m128i tolerance = _mm_set1_epi8(static_cast<char>(like.tolerance));
  const __m128i zero = _mm_setzero_si128();
  const auto same = [&](int at) {
    const __m128i four =
        _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + at)), colourBits);
    if (like.tolerance == 0) return _mm_cmpeq_epi32(four, wanted);
    const __m128i difference =
        _mm_or_si128(_mm_subs_epu8(four, wanted), _mm_subs_epu8(wanted, four));
    return _mm_cmpeq_epi32(_mm_subs_epu8(difference, tolerance), zero);
  };
  for (; i + 16 <= n; i += 16) {
    const __m128i low = _mm_packs_epi32(same(i), same(i + 4));
    const __m128i high = _mm_packs_epi32(same(i + 8), same(i + 12));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
    bits |= static_cast<Bits>(mask) << i;
  }
#endif
  for (; i < n; ++i) bits |= static_cast<Bits>(like.matches(px[i])) << i;
  return bits;
}

// Paints those of eight pixels whose bits in `byte` are set.
#if defined(__SSE2__)
void paintEight(QRgb* px, unsigned byte, QRgb paint) {
  const __m128i lowBits = _mm_set_epi32(8, 4, 2, 1);
  const __m128i highBits = _mm_set_epi32(128, 64, 32, 16);
  const __m128i bits = _mm_set1_epi32(static_cast<int>(byte));
  const __m128i colour = _mm_set1_epi32(static_cast<int>(paint));
  auto* four = reinterpret_cast<__m128i*>(px);
  for (const __m128i& which : {lowBits, highBits}) {
    const __m128i mask = _mm_cmpeq_epi32(_mm_and_si128(bits, which), which);
    const __m128i old = _mm_loadu_si128(four);
    _mm_storeu_si128(four, _mm_or_si128(_mm_andnot_si128(mask, old), _mm_and_si128(mask, colour)));
    ++four;
  }
}
#else
void paintEight(QRgb* px, unsigned byte, QRgb paint) {
  for (int k = 0; k < 8; ++k)
    if ((byte >> k) & 1) px[k] = paint;
}
#endif

// Paints the pixels whose bits are set; n pixels of the word lie in the row.
void paintPixels(QRgb* px, Bits bits, int n, QRgb paint) {
  if (bits == ~Bits{0}) {
    std::fill(px, px + kWordPixels, paint);
    return;
  }
  if (std::has_single_bit(bits)) {  // a narrow corridor
    px[std::countr_zero(bits)] = paint;
    return;
  }
  for (int at = 0; bits != 0; at += 8, bits >>= 8) {
    const unsigned byte = bits & 0xFF;
    if (byte == 0) continue;
    QRgb* p = px + at;
    if (byte == 0xFF) {
      std::fill(p, p + 8, paint);
    } else if (at + 8 <= n) {
      paintEight(p, byte, paint);
    } else {  // the end of the row: only its own pixels
      for (int k = 0; at + k < n; ++k)
        if ((byte >> k) & 1) p[k] = paint;
    }
  }
}

// The eight bytes a byte of bits marks: byte k is 255 where bit k is set.
constexpr std::array<std::uint64_t, 256> kSpreadBits = [] {
  std::array<std::uint64_t, 256> table{};
  for (unsigned bits = 0; bits < 256; ++bits)
    for (int k = 0; k < 8; ++k)
      if ((bits >> k) & 1) table[bits] |= std::uint64_t{0xFF} << (8 * k);
  return table;
}();

// Marks the bytes whose bits are set (a word's bits never reach past the
// row's end, as only the row's own pixels are open), eight at a time.
void markPixels(uchar* mask, Bits bits, int n) {
  if (bits == ~Bits{0}) {
    std::fill(mask, mask + kWordPixels, uchar{255});
    return;
  }
  for (int at = 0; bits != 0; at += 8, bits >>= 8) {
    const unsigned byte = bits & 0xFF;
    if (byte == 0) continue;
    if (at + 8 <= n) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, mask + at, 8);
      eight |= kSpreadBits[byte];
      std::memcpy(mask + at, &eight, 8);
    } else {
      for (int k = 0; at + k < n; ++k)
        if ((byte >> k) & 1) mask[at + k] = 255;
    }
  }
}

// Bits of `runs` reachable from `seeds` towards bit 0 through set bits of
// `runs`, within one word.
Bits fillTowardsBitZero(Bits seeds, Bits runs) {
  Bits reach = seeds, open = runs;
  for (int shift = 1; shift < kWordPixels; shift *= 2) {
    reach |= open & (reach >> shift);
    open &= open >> shift;
  }
  return reach;
}

class RowFill {
 public:
  RowFill(QImage& image, Likeness like, QRgb paint) : RowFill(image.bits(), image, like, paint) {}
  // Marks the region in `mask` (Grayscale8, the image's size) instead of
  // painting it; the image is only read.
  RowFill(const QImage& image, Likeness like, QImage& mask)
      : RowFill(const_cast<uchar*>(image.constBits()), image, like, 0) {
    mask_ = mask.bits();
    maskLine_ = mask.bytesPerLine();
  }

  // A rectangle holding every pixel painted so far, whole words across.
  QRect painted() const { return painted_ & QRect(0, 0, width_, height_); }

  void run(int x, int y) {
    const int w = x / kWordPixels;
    filled_[w] = Bits{1} << (x % kWordPixels);
    addSeeds(y, filled_.data(), w, w);
    filled_[w] = 0;
    while (!pending_.empty()) {
      const int row = pending_.back();
      pending_.pop_back();
      fillRow(row);
    }
  }

 private:
  RowFill(uchar* bits, const QImage& image, Likeness like, QRgb paint)
      : bits_(bits),
        bytesPerLine_(image.bytesPerLine()),
        width_(image.width()),
        height_(image.height()),
        words_((width_ + kWordPixels - 1) / kWordPixels),
        like_(like),
        paint_(paint),
        // Words are set up only when the fill reaches them (openWord).
        open_(new Bits[static_cast<size_t>(words_) * height_]),
        seeds_(new Bits[static_cast<size_t>(words_) * height_]),
        known_(static_cast<size_t>(words_) * height_),
        pendingFrom_(static_cast<size_t>(height_), words_),
        pendingTo_(static_cast<size_t>(height_), -1),
        filled_(static_cast<size_t>(words_)) {}

  Bits* seeds(int y) { return seeds_.get() + static_cast<size_t>(y) * words_; }
  QRgb* pixels(int y) { return reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_); }

  // The open pixels (of the region's colour, not yet filled) of word w of
  // row y. They are read from the image the first time the fill reaches
  // them, just before it paints there, while they are in the cache.
  Bits& openWord(int y, int w) {
    const size_t at = static_cast<size_t>(y) * words_ + w;
    if (!known_[at]) {
      known_[at] = 1;
      seeds_[at] = 0;
      const int x = w * kWordPixels;
      open_[at] = matchingPixels(pixels(y) + x, std::min(kWordPixels, width_ - x), like_);
    }
    return open_[at];
  }

  // Pixels of row y under the given bits (words first..last) that are still
  // open become seeds of that row, and the row waits to be filled.
  void addSeeds(int y, const Bits* from, int first, int last) {
    if (y < 0 || y >= height_) return;
    Bits* seedBits = seeds(y);
    int newFirst = words_, newLast = -1;
    for (int w = first; w <= last; ++w) {
      if (from[w] == 0) continue;
      const Bits open = openWord(y, w);  // sets the word's seeds up too
      const Bits added = from[w] & open & ~seedBits[w];
      if (added == 0) continue;
      seedBits[w] |= added;
      newFirst = std::min(newFirst, w);
      newLast = w;
    }
    if (newLast < 0) return;
    if (pendingTo_[y] < 0) pending_.push_back(y);
    pendingFrom_[y] = std::min(pendingFrom_[y], newFirst);
    pendingTo_[y] = std::max(pendingTo_[y], newLast);
  }

  // Fills the runs of open pixels that hold a seed, then seeds the rows
  // above and below with what was filled.
  void fillRow(int y) {
    const int first = pendingFrom_[y], last = pendingTo_[y];
    pendingFrom_[y] = words_;
    pendingTo_[y] = -1;
    Bits* seedBits = seeds(y);

    // Towards the end of the row: adding a seed to a run of set bits carries
    // through the rest of the run, across words too.
    int w = first;
    Bits carry = 0;
    for (; w < words_ && (w <= last || carry); ++w) {
      const Bits runs = openWord(y, w);
      const Bits seed = w <= last ? seedBits[w] & runs : 0;
      const Bits sum = runs + seed;
      const Bits total = sum + carry;
      carry = (sum < runs) | (total < sum);
      filled_[w] = ((total ^ runs) & runs) | seed;
    }
    const int end = w - 1;
    // Towards the start of the row, word by word.
    Bits fromAbove = 0;
    for (w = last; w >= 0 && (w >= first || fromAbove); --w) {
      const Bits runs = openWord(y, w);
      const Bits seed = (w >= first ? seedBits[w] : 0) | fromAbove;
      const Bits reach = (seed & runs) == 0 ? 0
                         : runs == ~Bits{0} ? runs  // a word of one run, as in solid areas
                                            : fillTowardsBitZero(seed & runs, runs);
      filled_[w] |= reach;
      fromAbove = reach & 1 ? Bits{1} << (kWordPixels - 1) : 0;
    }
    const int begin = w + 1;
    std::fill(seedBits + first, seedBits + last + 1, 0);
    painted_ |= QRect(begin * kWordPixels, y, (end - begin + 1) * kWordPixels, 1);

    QRgb* row = pixels(y);
    for (w = begin; w <= end; ++w) {
      if (filled_[w] == 0) continue;
      openWord(y, w) &= ~filled_[w];
      const int x = w * kWordPixels;
      if (mask_)
        markPixels(mask_ + y * maskLine_ + x, filled_[w], std::min(kWordPixels, width_ - x));
      else
        paintPixels(row + x, filled_[w], std::min(kWordPixels, width_ - x), paint_);
    }
    addSeeds(y - 1, filled_.data(), begin, end);
    addSeeds(y + 1, filled_.data(), begin, end);
    std::fill(filled_.begin() + begin, filled_.begin() + end + 1, 0);
  }

  uchar* const bits_;  // the image, detached once
  const qsizetype bytesPerLine_;
  const int width_, height_, words_;
  const Likeness like_;
  const QRgb paint_;
  std::unique_ptr<Bits[]> open_;
  std::unique_ptr<Bits[]> seeds_;
  std::vector<std::uint8_t> known_;
  // The words of a waiting row that hold seeds; none while from > to.
  std::vector<int> pendingFrom_, pendingTo_;
  std::vector<int> pending_;  // rows that wait, the last first
  std::vector<Bits> filled_;  // the row being filled
  QRect painted_;
  uchar* mask_ = nullptr;  // where the region is marked, if not painted
  qsizetype maskLine_ = 0;
};

}  // namespace

// Rule (FLOODFILLSURFACE): if (x, y) is outside or its colour is not exactly
// `colour`, nothing happens. Otherwise the 4-connected region of that colour
// around it takes the brush colour (FillColor; a transparent fill style is no
// brush, and nothing happens). When the brush already has the region's colour
// the region is, by definition, filled already.
bool ExtFloodFill(Surface& s, int x, int y, Colour colour, QRect* filledArea) {
  return FloodFillAlike(s, x, y, colour, 0, filledArea);
}

// A pixel is read once, before the fill paints it, and never again: what the
// fill painted does not join the region for being like its colour.
bool FloodFillAlike(Surface& s, int x, int y, Colour colour, int tolerance, QRect* filledArea) {
  if (filledArea) *filledArea = QRect();
  QImage& img = s.image();
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return false;
  if (colour < 0 || colour > 0xFFFFFF) return false;
  if (s.fillStyle == FillStyle::Transparent) return false;
  const Likeness like{toQRgb(colour) & kColourBits, std::clamp(tolerance, 0, 255)};
  if (!like.matches(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x])) return false;
  const QRgb paint = toQRgb(s.FillColor);
  // Only an exact region already in the brush's colour is filled already;
  // a wider one may still hold other shades.
  if (like.tolerance == 0 && (paint & kColourBits) == like.target) return true;
  RowFill fill(img, like, paint);
  fill.run(x, y);
  if (filledArea) *filledArea = fill.painted();
  return true;
}

QImage RegionAlike(const QImage& image, int x, int y, int tolerance, QRect* bounds) {
  if (bounds) *bounds = QRect();
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return {};
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) return {};
  // Zeroed as the system hands the memory out: a pass of its own over a
  // mask of the image's size would cost as much as the search.
  const qsizetype line = (image.width() + 3) & ~qsizetype{3};
  void* zeroes = std::calloc(static_cast<std::size_t>(line) * image.height(), 1);
  if (!zeroes) return {};
  QImage mask(
      static_cast<uchar*>(zeroes), image.width(), image.height(), line, QImage::Format_Grayscale8,
      [](void* bytes) { std::free(bytes); }, zeroes);
  if (mask.isNull()) {
    std::free(zeroes);
    return mask;
  }
  const QRgb clicked = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & kColourBits;
  RowFill fill(image, Likeness{clicked, std::clamp(tolerance, 0, 255)}, mask);
  fill.run(x, y);
  if (bounds) *bounds = fill.painted();
  return mask;
}

}  // namespace pm
