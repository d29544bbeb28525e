#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "image/CanvasSize.h"
#include "image/Orientation.h"
#include "image/Resample.h"

namespace pm::test {
namespace {

// Small pictures written as rows of letters: each letter is its own colour,
// '.' the fill colour of a canvas change.
QRgb letterColour(char c) { return c == '.' ? qRgb(0, 0, 0) : qRgb(c, 255 - c, c * 3); }

QImage picture(const std::vector<std::string>& rows) {
  QImage image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()),
               QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] = letterColour(rows[y][x]);
  return image;
}

std::vector<std::string> letters(const QImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      const QRgb v = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
      char found = '?';
      for (char c : std::string(".abcdef"))
        if (letterColour(c) == v) found = c;
      row += found;
    }
    rows.push_back(row);
  }
  return rows;
}

const std::vector<std::string> kAsymmetric = {"abc", "def"};

struct OrientationCase {
  const char* name;
  bool isTurn;
  Turn turn;
  Flip flipDirection;
  std::vector<std::string> expected;
};

TEST(Orientation, MovesEveryPixelToItsPlace) {
  const OrientationCase cases[] = {
      {"right", true, Turn::Right, Flip::Horizontal, {"da", "eb", "fc"}},
      {"left", true, Turn::Left, Flip::Horizontal, {"cf", "be", "ad"}},
      {"half", true, Turn::Half, Flip::Horizontal, {"fed", "cba"}},
      {"horizontal", false, Turn::Half, Flip::Horizontal, {"cba", "fed"}},
      {"vertical", false, Turn::Half, Flip::Vertical, {"def", "abc"}},
  };
  for (const OrientationCase& c : cases) {
    QImage image = picture(kAsymmetric);
    if (c.isTurn)
      image = turned(image, c.turn);
    else
      flip(image, c.flipDirection);
    EXPECT_EQ(letters(image), c.expected) << c.name;
  }
}

// The quarter turns go tile by tile; sizes on both sides of a tile's edge,
// and lines one pixel thin, against the turn written pixel by pixel.
TEST(Orientation, QuarterTurnsMatchThePixelByPixelTurn) {
  std::mt19937 random(24);
  for (QSize size : {QSize(70, 45), QSize(1, 33), QSize(33, 1), QSize(32, 64), QSize(1, 1)}) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x)
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = random();
    for (Turn turn : {Turn::Right, Turn::Left}) {
      const QImage result = turned(image, turn);
      ASSERT_EQ(result.size(), size.transposed());
      EXPECT_EQ(result.format(), image.format());
      const QImage expected =
          image.transformed(QTransform().rotate(turn == Turn::Right ? 90 : -90));
      EXPECT_EQ(result, expected) << size.width() << "x" << size.height();
    }
  }
}

struct AnchorCase {
  Anchor anchor;
  std::vector<std::string> grown;   // 3 x 2 on 5 x 3
  std::vector<std::string> shrunk;  // 3 x 2 on 2 x 1
};

TEST(CanvasSize, EachAnchorPlacesThePicture) {
  const AnchorCase cases[] = {
      {Anchor::TopLeft, {"abc..", "def..", "....."}, {"ab"}},
      {Anchor::Top, {".abc.", ".def.", "....."}, {"ab"}},
      {Anchor::TopRight, {"..abc", "..def", "....."}, {"bc"}},
      {Anchor::Left, {"abc..", "def..", "....."}, {"ab"}},
      {Anchor::Centre, {".abc.", ".def.", "....."}, {"ab"}},
      {Anchor::Right, {"..abc", "..def", "....."}, {"bc"}},
      {Anchor::BottomLeft, {".....", "abc..", "def.."}, {"de"}},
      {Anchor::Bottom, {".....", ".abc.", ".def."}, {"de"}},
      {Anchor::BottomRight, {".....", "..abc", "..def"}, {"ef"}},
  };
  for (const AnchorCase& c : cases) {
    const QImage source = picture(kAsymmetric);
    EXPECT_EQ(letters(resizedCanvas(source, {5, 3}, c.anchor, letterColour('.'))), c.grown)
        << static_cast<int>(c.anchor);
    EXPECT_EQ(letters(resizedCanvas(source, {2, 1}, c.anchor, letterColour('.'))), c.shrunk)
        << static_cast<int>(c.anchor);
  }
  // Shrinking one way and growing the other, centred on a larger picture.
  EXPECT_EQ(letters(resizedCanvas(picture({"abc", "def", "abc", "def"}), {1, 6}, Anchor::Centre,
                                  letterColour('.'))),
            (std::vector<std::string>{".", "b", "e", "b", "e", "."}));
}

QImage greys(int width, const std::vector<int>& values) {
  QImage image(width, static_cast<int>(values.size()) / width, QImage::Format_RGB32);
  for (int i = 0; i < static_cast<int>(values.size()); ++i)
    reinterpret_cast<QRgb*>(image.scanLine(i / width))[i % width] =
        qRgb(values[i], values[i], values[i]);
  return image;
}

std::vector<int> blues(const QImage& image) {
  std::vector<int> values;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      values.push_back(qBlue(reinterpret_cast<const QRgb*>(image.constScanLine(y))[x]));
  return values;
}

struct ResizeCase {
  const char* name;
  QImage source;
  QSize size;
  std::vector<int> expected;
};

TEST(SmoothResize, AveragesWhatShrinksAndInterpolatesWhatGrows) {
  const ResizeCase cases[] = {
      // A one-pixel black line in white stays a grey line, never vanishes.
      {"thin line by thirds", greys(6, {255, 255, 0, 255, 255, 255}), {2, 1}, {170, 255}},
      {"checkers by halves", greys(4, {0, 255, 0, 255, 255, 0, 255, 0}), {2, 1}, {128, 128}},
      // Two new pixels on three old: each covers one and a half.
      {"three to two", greys(3, {0, 90, 255}), {2, 1}, {30, 200}},
      {"two to four", greys(2, {0, 200}), {4, 1}, {0, 50, 150, 200}},
      {"one column to three", greys(1, {10, 40}), {1, 3}, {10, 25, 40}},
      // Shrinking across while growing down, with no rounding in between.
      {"mixed", greys(2, {0, 101, 100, 201}), {1, 4}, {51, 76, 126, 151}},
      {"same size", greys(2, {7, 8, 9, 10}), {2, 2}, {7, 8, 9, 10}},
  };
  for (const ResizeCase& c : cases) {
    const QImage result = smoothResized(c.source, c.size);
    ASSERT_EQ(result.size(), c.size) << c.name;
    EXPECT_EQ(blues(result), c.expected) << c.name;
  }
}

// Random pictures shrunk by ratios whose averages take the float path and
// the double path, against the area average summed in whole numbers: each
// old pixel weighs by the overlap of [d * old, (d + 1) * old) with
// [s * new, (s + 1) * new).
TEST(SmoothResize, ShrinkingMatchesTheWholeNumberAreaAverage) {
  std::mt19937 random(11);
  const QSize cases[][2] = {{{20, 12}, {10, 4}}, {{97, 61}, {13, 7}}, {{31, 5}, {30, 2}}};
  for (const auto& c : cases) {
    const QSize from = c[0], to = c[1];
    QImage image(from, QImage::Format_ARGB32);
    for (int y = 0; y < from.height(); ++y)
      for (int x = 0; x < from.width(); ++x)
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = random();
    const QImage result = smoothResized(image, to);
    ASSERT_EQ(result.size(), to);
    auto overlap = [](int d, int s, int oldLength, int newLength) {
      const long long a = std::max<long long>(1LL * d * oldLength, 1LL * s * newLength);
      const long long b = std::min<long long>(1LL * (d + 1) * oldLength, 1LL * (s + 1) * newLength);
      return std::max(0LL, b - a);
    };
    for (int dy = 0; dy < to.height(); ++dy)
      for (int dx = 0; dx < to.width(); ++dx)
        for (int shift = 0; shift < 32; shift += 8) {
          long long sum = 0;
          for (int y = 0; y < from.height(); ++y)
            for (int x = 0; x < from.width(); ++x)
              sum += overlap(dx, x, from.width(), to.width()) *
                     overlap(dy, y, from.height(), to.height()) *
                     ((reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] >> shift) & 255);
          const long long total = 1LL * from.width() * from.height();
          const auto expected = static_cast<int>((2 * sum + total) / (2 * total));
          const int got =
              (reinterpret_cast<const QRgb*>(result.constScanLine(dy))[dx] >> shift) & 255;
          ASSERT_EQ(got, expected) << from.width() << "x" << from.height() << " at " << dx << ","
                                   << dy << " byte " << shift / 8;
        }
  }
}

// The view's reduced copy: a 5 x 4 picture at a third and at two thirds,
// the last row and column averaging only what the picture has.
TEST(ReducedView, AveragesTheCoveredAreaUpToTheEdge) {
  const QImage image = greys(5, {0,   30,  60,  90,  120,  //
                                 30,  60,  90,  120, 150,  //
                                 60,  90,  120, 150, 180,  //
                                 255, 255, 255, 255, 255});
  ASSERT_EQ(reducedSize(image.size(), 1, 3), QSize(2, 2));
  QImage third(2, 2, QImage::Format_RGB32);
  reduceArea(image, 1, 3, third, third.rect());
  EXPECT_EQ(blues(third), (std::vector<int>{60, 135, 255, 255}));
  ASSERT_EQ(reducedSize(image.size(), 2, 3), QSize(4, 3));
  QImage twoThirds(4, 3, QImage::Format_RGB32);
  reduceArea(image, 2, 3, twoThirds, twoThirds.rect());
  // Pixel (0, 0) covers 1.5 x 1.5: 0 + 30/2 + 30/2 + 60/4 over 2.25.
  EXPECT_EQ(blues(twoThirds)[0], 20);
  // Pixel (3, 0) covers x 4.5..6, of which only 4.5..5 is picture.
  EXPECT_EQ(blues(twoThirds)[3], 130);
  EXPECT_EQ(reducedArea(QRect(3, 0, 1, 1), 1, 3), QRect(1, 0, 1, 1));
  EXPECT_EQ(reducedArea(QRect(1, 1, 1, 1), 2, 3), QRect(0, 0, 2, 2));
}

// Keeping the reduced copy up to date from the changed rectangle gives the
// same pixels as reducing the whole picture again, at every view level.
TEST(ReducedView, UpdatingAChangedAreaMatchesAWholeReduction) {
  std::mt19937 random(7);
  QImage image(97, 61, QImage::Format_RGB32);
  auto scribble = [&](const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        reinterpret_cast<QRgb*>(image.scanLine(y))[x] = random() | 0xff000000u;
  };
  scribble(image.rect());
  const int levels[][2] = {{1, 10}, {1, 4}, {1, 3}, {1, 2}, {2, 3}};
  for (const auto& level : levels) {
    const int num = level[0], den = level[1];
    QImage kept(reducedSize(image.size(), num, den), QImage::Format_RGB32);
    reduceArea(image, num, den, kept, kept.rect());
    for (int i = 0; i < 5; ++i) {
      const QRect changed(random() % 90, random() % 55, 1 + random() % 7, 1 + random() % 6);
      scribble(changed & image.rect());
      reduceArea(image, num, den, kept, reducedArea(changed & image.rect(), num, den));
    }
    QImage whole(kept.size(), QImage::Format_RGB32);
    reduceArea(image, num, den, whole, whole.rect());
    EXPECT_EQ(kept, whole) << num << "/" << den;
    // Where the level divides the picture evenly it is the smooth half.
    if (num == 1 && den == 2) {
      const QImage even = image.copy(0, 0, 96, 60);
      QImage half(48, 30, QImage::Format_RGB32);
      reduceArea(even, 1, 2, half, half.rect());
      EXPECT_EQ(half, smoothResized(even, {48, 30}));
    }
  }
}

}  // namespace
}  // namespace pm::test
