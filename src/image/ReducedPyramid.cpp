#include "image/ReducedPyramid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "image/Resample.h"
#include "platform/Bands.h"
#include "platform/PixelStore.h"

namespace pm {

namespace {

// A band is one row of the 1 % level: 100 image rows, ten rows of 10 %
// blocks, five of 5 %, two of 2 %.
constexpr int kBand = 100;
constexpr int kBase = 10;  // the image pixels a side of the first level's blocks

int ceilDiv(int a, int b) { return (a + b - 1) / b; }

// Image pixels along a side of `length` that block `i` of `den` covers.
int coveredBy(int i, int den, int length) { return std::min(length, (i + 1) * den) - i * den; }

// Where one level's pixels go, taken once on the calling thread (bits() may
// detach, which no band may do).
struct Plane {
  uchar* bits = nullptr;
  qsizetype stride = 0;
  uchar* pixel(int x, int y) const { return bits + y * stride + qsizetype{x} * 4; }
};

// The average of a block's sums over the `count` image pixels it covers,
// rounded to nearest, halves up: reduceArea's rounding.
void putAverage(const std::uint32_t* sums, std::uint32_t count, uchar* out) {
  for (int b = 0; b < 4; ++b) out[b] = static_cast<uchar>((sums[b] + count / 2) / count);
}

// The sums of one band's first-level blocks and, from them, its pixels at
// every level, for the columns of 1 % blocks [from, to).
class BandWork {
 public:
  BandWork(const QImage& image, const std::array<Plane, 4>& planes)
      : image_(image), planes_(planes), width_(image.width()), height_(image.height()) {}

  void run(int band, int from, int to) {
    const int x0 = from * kBand, x1 = std::min(width_, to * kBand);
    const int y0 = band * kBand, y1 = std::min(height_, y0 + kBand);
    if (x0 >= x1 || y0 >= y1) return;
    const int c10 = x0 / kBase, n10 = ceilDiv(x1, kBase) - c10;
    const int r10 = y0 / kBase, rows10 = ceilDiv(y1, kBase) - r10;
    sums10_.assign(std::size_t{4} * n10 * rows10, 0);
    for (int r = 0; r < rows10; ++r)
      addBaseRow(r10 + r, x0, x1, sums10_.data() + std::size_t{4} * n10 * r);
    // 10 %: each block's own sums.
    for (int r = 0; r < rows10; ++r)
      for (int c = 0; c < n10; ++c)
        putAverage(sums10_.data() + std::size_t{4} * (n10 * r + c),
                   static_cast<std::uint32_t>(coveredBy(c10 + c, kBase, width_) *
                                              coveredBy(r10 + r, kBase, height_)),
                   planes_[0].pixel(c10 + c, r10 + r));
    // 5 % and 2 %: squares of 2 and 5 first-level blocks.
    gather(sums10_, n10, rows10, c10, r10, kBase, 2, 1, nullptr);
    gather(sums10_, n10, rows10, c10, r10, kBase, 5, 2, &sums50_);
    // 1 %: squares of 2 blocks of 2 %.
    gather(sums50_, ceilDiv(n10, 5), ceilDiv(rows10, 5), c10 / 5, r10 / 5, 50, 2, 3, nullptr);
  }

 private:
  // Adds image rows [row * 10, + 10) of columns [x0, x1) into the sums of
  // the first-level blocks of that row, a chunk of columns at a time: first
  // down each column, in 16-bit lanes a byte each (ten bytes fit), a loop
  // the compiler widens, in a row of sums that stays in the nearest cache;
  // then across each block.
  void addBaseRow(int row, int x0, int x1, std::uint32_t* out) {
    const int last = std::min(height_, (row + 1) * kBase);
    // A store of this call's own, which no image row can overlap: the adds
    // then go sixteen bytes at a time without a check.
    std::uint16_t sums[std::size_t{4} * kChunk];
    for (int xs = x0; xs < x1; xs += kChunk) {
      const int xe = std::min(x1, xs + kChunk);
      const auto bytes = static_cast<std::size_t>(xe - xs) * 4;
      const uchar* first = image_.constScanLine(row * kBase) + qsizetype{xs} * 4;
      for (std::size_t i = 0; i < bytes; ++i) sums[i] = first[i];
      for (int y = row * kBase + 1; y < last; ++y) {
        const uchar* src = image_.constScanLine(y) + qsizetype{xs} * 4;
        for (std::size_t i = 0; i < bytes; ++i)
          sums[i] = static_cast<std::uint16_t>(sums[i] + src[i]);
      }
      for (int x = xs; x < xe; ++x) {
        std::uint32_t* block = out + std::size_t{4} * ((x - x0) / kBase);
        const std::uint16_t* column = sums + std::size_t{4} * (x - xs);
        for (int b = 0; b < 4; ++b) block[b] += column[b];
      }
    }
  }

  // Adds squares of `k` x `k` blocks of a level (sums of blocks of `den`
  // image pixels a side, `across` x `down` of them, the first at block
  // (c0, r0)) into the blocks of the level `den * k`, writes their averages
  // into plane `to` and, where asked, keeps their sums.
  void gather(const std::vector<std::uint32_t>& from, int across, int down, int c0, int r0, int den,
              int k, int to, std::vector<std::uint32_t>* keep) {
    const int big = den * k;
    const int outC0 = c0 / k, outR0 = r0 / k;
    const int outAcross = ceilDiv(c0 + across, k) - outC0;
    const int outDown = ceilDiv(r0 + down, k) - outR0;
    if (keep) keep->assign(std::size_t{4} * outAcross * outDown, 0);
    for (int r = 0; r < outDown; ++r) {
      for (int c = 0; c < outAcross; ++c) {
        std::uint32_t sums[4] = {0, 0, 0, 0};
        for (int dr = 0; dr < k; ++dr) {
          const int rr = (outR0 + r) * k + dr - r0;
          if (rr < 0 || rr >= down) continue;
          for (int dc = 0; dc < k; ++dc) {
            const int cc = (outC0 + c) * k + dc - c0;
            if (cc < 0 || cc >= across) continue;
            const std::uint32_t* s = from.data() + std::size_t{4} * (across * rr + cc);
            for (int b = 0; b < 4; ++b) sums[b] += s[b];
          }
        }
        putAverage(sums,
                   static_cast<std::uint32_t>(coveredBy(outC0 + c, big, width_) *
                                              coveredBy(outR0 + r, big, height_)),
                   planes_[static_cast<std::size_t>(to)].pixel(outC0 + c, outR0 + r));
        if (keep) std::copy(sums, sums + 4, keep->data() + std::size_t{4} * (outAcross * r + c));
      }
    }
  }

  const QImage& image_;
  const std::array<Plane, 4>& planes_;
  const int width_, height_;
  // Whole blocks of columns, a few kilobytes of sums.
  static constexpr int kChunk = 16 * kBase;
  std::vector<std::uint32_t> sums10_, sums50_;
};

int indexOf(int num, int den) {
  if (num != 1) return -1;
  for (std::size_t i = 0; i < ReducedPyramid::kDenominators.size(); ++i)
    if (ReducedPyramid::kDenominators[i] == den) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool ReducedPyramid::holds(int num, int den) { return indexOf(num, den) >= 0; }

const QImage& ReducedPyramid::level(int num, int den) const {
  return levels_[static_cast<std::size_t>(std::max(0, indexOf(num, den)))];
}

bool ReducedPyramid::moveWithImage(const std::function<void(QImage&)>& move, QSize image) {
  constexpr int kLargest = kDenominators.back();
  if (source_.isEmpty() || source_.width() % kLargest != 0 || source_.height() % kLargest != 0) {
    clear();
    return false;
  }
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    move(levels_[i]);
    if (levels_[i].isNull() || levels_[i].size() != reducedSize(image, 1, kDenominators[i])) {
      clear();
      return false;
    }
  }
  source_ = image;
  return true;
}

void ReducedPyramid::clear() {
  for (QImage& level : levels_) level = QImage();
  source_ = QSize();
}

bool ReducedPyramid::build(const QImage& image) {
  source_ = QSize();
  if (image.isNull() || image.depth() != 32) {
    clear();
    return false;
  }
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    const QSize size = reducedSize(image.size(), 1, kDenominators[i]);
    // Stores of the right size are made again in place.
    if (levels_[i].size() == size && levels_[i].format() == image.format()) continue;
    levels_[i] = allocatePixels(size.width(), size.height(), image.format());
    if (levels_[i].isNull()) {
      clear();
      return false;
    }
  }
  source_ = image.size();
  reduceRows(image, 0, ceilDiv(image.height(), kBand),
             QRect(0, 0, ceilDiv(image.width(), kBand), 1));
  return true;
}

void ReducedPyramid::update(const QImage& image, const QRect& imagePixels) {
  if (image.size() != source_ || source_.isEmpty()) return;
  const QRect area = imagePixels & image.rect();
  if (area.isEmpty()) return;
  const int from = area.left() / kBand, to = area.right() / kBand + 1;
  reduceRows(image, area.top() / kBand, area.bottom() / kBand + 1, QRect(from, 0, to - from, 1));
}

void ReducedPyramid::reduceRows(const QImage& image, int firstBand, int lastBand,
                                const QRect& columns) {
  std::array<Plane, 4> planes;
  for (std::size_t i = 0; i < levels_.size(); ++i)
    planes[i] = {levels_[i].bits(), levels_[i].bytesPerLine()};
  const int from = columns.left(), to = columns.right() + 1;
  inBands(lastBand - firstBand, 1, fewestForABand(qint64{kBand} * (to - from) * kBand),
          [&](int first, int last) {
            BandWork work(image, planes);
            for (int band = first; band < last; ++band) work.run(firstBand + band, from, to);
          });
}

}  // namespace pm
