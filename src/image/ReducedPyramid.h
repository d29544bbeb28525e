#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <functional>

namespace pm {

// The view's copies of the image at 10, 5, 2 and 1 %, made from one another:
// one pass over the image adds up each 10 x 10 block, the 5 % blocks add up
// four of those sums, the 2 % blocks twenty-five, the 1 % blocks four of the
// 2 % sums. The sums are exact, so each level is the area average of its
// blocks of the image, rounded once, as reduceArea makes it (the last row
// and column averaging only what lies inside the image): fitting the
// largest picture reads it once, and moving between these levels reads it
// no more.
class ReducedPyramid {
 public:
  // Whether the level num/den of actual size is one of the pyramid's.
  static bool holds(int num, int den);

  // Makes every level from the whole image. False (and nothing held) when
  // the stores cannot be had.
  bool build(const QImage& image);
  // Makes the pixels of every level that average any of these image pixels
  // again; the rest stay as they were. The image is the size built from.
  void update(const QImage& image, const QRect& imagePixels);

  // After the image was turned or flipped whole, every level takes the same
  // move, when all its blocks are whole (each then averages the same pixels,
  // moved); false, and nothing held, where they are not or a move fails.
  bool moveWithImage(const std::function<void(QImage&)>& move, QSize image);

  // The level num/den, which holds() must allow; null before a build.
  const QImage& level(int num, int den) const;
  // The size of the image the levels were made from; empty when none are.
  QSize source() const { return source_; }
  void clear();

  // The reductions, smallest first, each with the one it is made from.
  static constexpr std::array<int, 4> kDenominators = {10, 20, 50, 100};

 private:
  void reduceRows(const QImage& image, int firstBand, int lastBand, const QRect& columns);
  std::array<QImage, 4> levels_;
  QSize source_;
};

}  // namespace pm
