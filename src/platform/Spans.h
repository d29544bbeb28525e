#pragma once

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Colour.h"

// Building blocks of the raster operations in Surface.cpp and Raster.cpp:
// every shape is produced as one or two horizontal spans per row and written
// through a SpanPainter, so a shape never touches a pixel twice (which keeps
// the inverting draw mode exact) and never reads or writes outside the image.
namespace pm::spans {

// Coordinates further out than this are clamped before they become integers:
// they cannot reach a pixel of any image we can allocate, and clamping keeps
// every later sum and product inside 64-bit (and most inside 32-bit) range.
inline constexpr double kCoordinateLimit = 1 << 28;

// A real coordinate as the integer pixel coordinate the raster rules use:
// rounded half to even, clamped, NaN taken as the lower limit.
int toPixel(double v);

// Boundary tolerance for the real-valued shape tests: a pixel centre lying
// on a shape's boundary (up to rounding noise) belongs to the shape.
inline constexpr double kEpsilon = 1e-7;

struct Span {
  int lo;
  int hi;  // inclusive; lo > hi never escapes from the helpers below
};

// Pixel columns whose centres (px + 0.5) lie in the real interval [xl, xh].
// Inline: the sweeps call it for every row of every line.
inline std::optional<Span> columnsOf(double xl, double xh) {
  const double lo = std::ceil(std::clamp(xl - 0.5 - kEpsilon, -kCoordinateLimit, kCoordinateLimit));
  const double hi =
      std::floor(std::clamp(xh - 0.5 + kEpsilon, -kCoordinateLimit, kCoordinateLimit));
  if (!(lo <= hi)) return std::nullopt;
  return Span{static_cast<int>(lo), static_cast<int>(hi)};
}

// Writes a colour, or inverts (XOR 0xFFFFFF), along inclusive spans of rows,
// clipped to the image. Detaches the image once, on construction.
class SpanPainter {
 public:
  SpanPainter(QImage& image, Colour colour, bool invert);
  void span(int y, int x0, int x1);
  void span(int y, Span s) { span(y, s.lo, s.hi); }
  void pixel(int x, int y) { span(y, x, x); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  uchar* bits_ = nullptr;
  qsizetype bytesPerLine_ = 0;
  int width_ = 0;
  int height_ = 0;
  QRgb rgb_;
  bool invert_;
};

// Width-1 line between integer points, both end points included.
void thinLine(SpanPainter& painter, int x1, int y1, int x2, int y2);

// The pixels whose centres lie within width / 2 of the segment between the
// pen centres of two integer points (a capsule; a disc when they coincide).
void wideLine(SpanPainter& painter, int x1, int y1, int x2, int y2, int width);

// One of a sweep of wide lines: integer end points and the line's colour.
struct SweptLine {
  int x1, y1, x2, y2;
  Colour colour;
};

// Draws `lines` in order as wideLine would with the given pen width, each
// in its own colour, the later covering the earlier: the same pixels, but
// every pixel of the image written once. It holds for a sweep whose lines
// each cross the whole image and lie close to the one before; for any other
// set it draws nothing and returns false, and the caller draws them one by
// one. Rows are shared among up to `threads` threads, which changes nothing
// in the result.
bool sweptWideLines(QImage& image, const std::vector<SweptLine>& lines, int width, int threads = 1);

}  // namespace pm::spans
