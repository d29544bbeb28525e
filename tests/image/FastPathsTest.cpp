#include <gtest/gtest.h>

#include <QImage>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

#include "image/Orientation.h"
#include "image/Resample.h"

namespace pm::test {
namespace {

// The turns and flips go by blocks, bands and streamed stores, and smooth
// scaling takes a shortcut for whole blocks; each against its plain rule.
// For the turns and flips that is one pixel at a time. Sizes: single pixels and lines, primes and
// other sizes that are no multiple of a block, a source whose rows are
// padded, and pictures over the size that is streamed and split between
// threads (one whose new rows are streamed when turned, one when flipped).

enum class Move { Right, Left, Half, Horizontal, Vertical };

QRgb at(const QImage& image, int x, int y) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

// Where destination pixel (x, y) of a w x h source comes from.
QPoint sourceOf(Move move, int x, int y, int w, int h) {
  switch (move) {
    case Move::Right:
      return {y, h - 1 - x};
    case Move::Left:
      return {w - 1 - y, x};
    case Move::Half:
      return {w - 1 - x, h - 1 - y};
    case Move::Horizontal:
      return {w - 1 - x, y};
    case Move::Vertical:
      return {x, h - 1 - y};
  }
  return {};
}

QImage byPixel(const QImage& source, Move move) {
  const bool quarter = move == Move::Right || move == Move::Left;
  const QSize size = quarter ? source.size().transposed() : source.size();
  QImage result(size, source.format());
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const QPoint from = sourceOf(move, x, y, source.width(), source.height());
      reinterpret_cast<QRgb*>(result.scanLine(y))[x] = at(source, from.x(), from.y());
    }
  return result;
}

// Random pixels, alpha byte included; with `padding`, rows carry that many
// unused pixels past their end.
struct Picture {
  std::vector<uchar> bytes;
  QImage image;
};

Picture randomPicture(QSize size, int padding, std::mt19937& random) {
  Picture p;
  const qsizetype stride = qsizetype{size.width() + padding} * 4;
  p.bytes.resize(static_cast<std::size_t>(stride * size.height()));
  for (uchar& b : p.bytes) b = static_cast<uchar>(random());
  p.image = QImage(p.bytes.data(), size.width(), size.height(), stride, QImage::Format_ARGB32);
  return p;
}

// Pixel for pixel, without the padding QImage's own comparison also skips.
void expectSamePixels(const QImage& got, const QImage& expected, const char* what) {
  ASSERT_EQ(got.size(), expected.size()) << what;
  ASSERT_EQ(got.format(), expected.format()) << what;
  const auto rowBytes = static_cast<std::size_t>(got.width()) * 4;
  for (int y = 0; y < got.height(); ++y) {
    if (std::memcmp(got.constScanLine(y), expected.constScanLine(y), rowBytes) == 0) continue;
    for (int x = 0; x < got.width(); ++x)
      ASSERT_EQ(at(got, x, y), at(expected, x, y)) << what << " at " << x << ", " << y;
  }
}

TEST(FastPaths, TurnsAndFlipsMatchThePixelByPixelRule) {
  struct Case {
    QSize size;
    int padding;
  };
  const Case cases[] = {
      {{1, 1}, 0},   {{1, 13}, 0},  {{13, 1}, 0},      {{2, 3}, 0},       {{17, 19}, 0},
      {{31, 4}, 0},  {{4, 31}, 0},  {{67, 45}, 0},     {{101, 16}, 0},    {{16, 101}, 0},
      {{37, 23}, 3}, {{64, 48}, 1}, {{1451, 1448}, 0}, {{1448, 1451}, 0},
  };
  std::mt19937 random(2024);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.size.width() << " x " << c.size.height() << " padded by " << c.padding);
    const Picture picture = randomPicture(c.size, c.padding, random);
    const QImage& source = picture.image;
    expectSamePixels(turned(source, Turn::Right), byPixel(source, Move::Right), "right");
    expectSamePixels(turned(source, Turn::Left), byPixel(source, Move::Left), "left");
    expectSamePixels(turned(source, Turn::Half), byPixel(source, Move::Half), "half");
    for (const auto& [direction, move, name] :
         {std::tuple{Flip::Horizontal, Move::Horizontal, "horizontal"},
          std::tuple{Flip::Vertical, Move::Vertical, "vertical"}}) {
      const QImage expected = byPixel(source, move);
      QImage inPlace = source.copy();
      flip(inPlace, direction);
      expectSamePixels(inPlace, expected, name);
    }
  }
}

// The shortcut for whole blocks against the weighted sums alone, at exact
// halves, thirds, quarters and tenths of pictures whose sides divide or not
// (the last column or row then averages fewer pixels), blocks of another
// size on each axis, blocks too large for the shortcut, and at other ratios,
// shrinking and growing, where the two must also agree; and the view's
// reduced copy at each level below one, whole and in part.
TEST(FastPaths, SmoothScalingMatchesThePlainWeightedSums) {
  struct Case {
    QSize from, to;
    int padding;
  };
  const Case cases[] = {
      {{2, 2}, {1, 1}, 0},           {{64, 48}, {32, 24}, 0}, {{66, 50}, {33, 25}, 3},
      {{1, 9}, {1, 4}, 0},           {{9, 1}, {4, 1}, 0},     {{101, 37}, {50, 18}, 0},
      {{1, 1}, {3, 2}, 0},           {{17, 13}, {34, 26}, 0}, {{31, 29}, {13, 48}, 0},
      {{29, 31}, {67, 11}, 1},       {{12, 10}, {6, 23}, 0},  {{23, 10}, {11, 5}, 0},
      {{1448, 1452}, {724, 726}, 0}, {{64, 48}, {16, 24}, 0}, {{90, 61}, {30, 20}, 2},
      {{41, 43}, {10, 4}, 0},        {{200, 34}, {10, 2}, 0}, {{1, 40}, {1, 4}, 0},
  };
  std::mt19937 random(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.width() << " x " << c.from.height() << " to "
                                    << c.to.width() << " x " << c.to.height());
    const Picture picture = randomPicture(c.from, c.padding, random);
    expectSamePixels(smoothResized(picture.image, c.to), smoothResizedPlain(picture.image, c.to),
                     "resized");
  }
  for (QSize size : {QSize(197, 161), QSize(120, 60), QSize(1, 7)}) {
    const Picture picture = randomPicture(size, 0, random);
    for (const auto& [num, den] : {std::pair{1, 2}, {1, 3}, {1, 4}, {1, 10}, {2, 3}}) {
      SCOPED_TRACE(testing::Message() << "reduced " << size.width() << " x " << size.height()
                                      << " at " << num << "/" << den);
      const QSize reduced = reducedSize(size, num, den);
      for (const QRect& area :
           {QRect(QPoint(0, 0), reduced), QRect(3, 5, 20, 11), QRect(0, 2, 1, 3)}) {
        QImage fast(reduced, QImage::Format_ARGB32), plain(reduced, QImage::Format_ARGB32);
        fast.fill(0u);
        plain.fill(0u);
        reduceArea(picture.image, num, den, fast, area);
        reduceAreaPlain(picture.image, num, den, plain, area);
        expectSamePixels(fast, plain, "reduced");
      }
    }
  }
}

}  // namespace
}  // namespace pm::test
