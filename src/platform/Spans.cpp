#include "platform/Spans.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/Rounding.h"

namespace pm::spans {

int toPixel(double v) {
  if (!(v >= -kCoordinateLimit)) return -static_cast<int>(kCoordinateLimit);
  if (v > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
  return roundToInt(v);
}

std::optional<Span> columnsOf(double xl, double xh) {
  const double lo = std::ceil(std::clamp(xl - 0.5 - kEpsilon, -kCoordinateLimit, kCoordinateLimit));
  const double hi =
      std::floor(std::clamp(xh - 0.5 + kEpsilon, -kCoordinateLimit, kCoordinateLimit));
  if (!(lo <= hi)) return std::nullopt;
  return Span{static_cast<int>(lo), static_cast<int>(hi)};
}

SpanPainter::SpanPainter(QImage& image, Colour colour, bool invert)
    : rgb_(toQRgb(colour)), invert_(invert) {
  if (image.isNull()) return;
  bits_ = image.bits();
  bytesPerLine_ = image.bytesPerLine();
  width_ = image.width();
  height_ = image.height();
}

void SpanPainter::span(int y, int x0, int x1) {
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_ - 1);
  if (x0 > x1) return;
  auto* row = reinterpret_cast<QRgb*>(bits_ + y * bytesPerLine_);
  if (invert_) {
    for (int x = x0; x <= x1; ++x) row[x] ^= 0xFFFFFFu;
  } else {
    std::fill(row + x0, row + x1 + 1, rgb_);
  }
}

namespace {

// The part [s0, s1] of the segment A + s (B - A), 0 <= s <= 1, that lies in
// the box [left, right] x [top, bottom]; false when none does. Lines are cut
// to what can reach the image before any pixel work, so a line reaching tens
// of thousands of pixels past the image costs no more than its part inside.
bool clipSegment(double ax, double ay, double bx, double by, double left, double top, double right,
                 double bottom, double& s0, double& s1) {
  s0 = 0;
  s1 = 1;
  const double dx = bx - ax, dy = by - ay;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - left, right - ax, ay - top, bottom - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double s = q[i] / p[i];
    if (p[i] < 0)
      s0 = std::max(s0, s);
    else
      s1 = std::min(s1, s);
  }
  return s0 <= s1;
}

}  // namespace

// Rule: a width-1 line includes both end points. The line steps one pixel at
// a time along its major axis; the minor coordinate at each step is the ideal
// line's value rounded to the nearest integer (Bresenham's choice), a tie
// going away from the start. The start is always the end point with the
// smaller major coordinate, so the pixels do not depend on the direction the
// line was drawn in (drawing it again backwards in the inverting mode erases
// it exactly). Only the steps whose major coordinate is inside the image are
// visited, so a line far longer than the image costs no more than the image.
void thinLine(SpanPainter& painter, int x1, int y1, int x2, int y2) {
  const bool xMajor =
      std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1);
  // (major, minor) coordinates of both ends and the extent of the image
  // along the major axis.
  long long a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  long long a2 = xMajor ? x2 : y2, b2 = xMajor ? y2 : x2;
  const long long majorSize = xMajor ? painter.width() : painter.height();
  if (a2 < a1) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const long long da = a2 - a1;
  const long long db = std::llabs(b2 - b1);
  const long long sb = b2 >= b1 ? 1 : -1;
  const long long minorSize = xMajor ? painter.height() : painter.width();
  // Only the steps whose minor coordinate can round into the image are
  // visited either, so a line that passes beside the image costs nothing.
  double s0 = 0, s1 = 1;
  if (!clipSegment(static_cast<double>(a1), static_cast<double>(b1), static_cast<double>(a2),
                   static_cast<double>(b2), -1.0, -1.0, static_cast<double>(majorSize),
                   static_cast<double>(minorSize), s0, s1))
    return;
  const long long first =
      std::max({0LL, -a1, static_cast<long long>(std::floor(s0 * static_cast<double>(da))) - 1});
  const long long last =
      std::min({da, majorSize - 1 - a1,
                static_cast<long long>(std::ceil(s1 * static_cast<double>(da))) + 1});
  for (long long i = first; i <= last; ++i) {
    const long long b = da == 0 ? b1 : b1 + sb * ((2 * i * db + da) / (2 * da));
    const int a = static_cast<int>(a1 + i);
    if (xMajor)
      painter.pixel(a, static_cast<int>(b));
    else
      painter.pixel(static_cast<int>(b), a);
  }
}

namespace {

// Narrows [lo, hi] to the x for which k * x + c lies in [low, high].
void restrict(double k, double c, double low, double high, double& lo, double& hi) {
  if (std::abs(k) < 1e-12) {
    if (c < low - kEpsilon || c > high + kEpsilon) {
      lo = std::numeric_limits<double>::infinity();
      hi = -lo;
    }
    return;
  }
  double a = (low - c) / k, b = (high - c) / k;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
}

}  // namespace

// Rule: a pen of width w > 1 has round ends. Pixel (px, py) has its centre at
// (px + 0.5, py + 0.5). The pen centre of an integer point (x, y) is that
// pixel's centre (x + 0.5, y + 0.5) for odd w and the pixel corner (x, y) for
// even w, so a dot or a stroke is exactly w pixels across. A wide line is
// every pixel whose centre lies within w / 2 of the segment between the two
// pen centres (a capsule; for one point, a disc). The capsule is convex, so
// each row is one span: the hull of the row's intervals in the two end discs
// and in the band between them, each solved in closed form.
void wideLine(SpanPainter& painter, int x1, int y1, int x2, int y2, int width) {
  const double r = width / 2.0;
  const double offset = width % 2 ? 0.5 : 0.0;
  const double ax = x1 + offset, ay = y1 + offset;
  const double bx = x2 + offset, by = y2 + offset;
  const double length = std::hypot(bx - ax, by - ay);
  const double ux = length > 0 ? (bx - ax) / length : 0;
  const double uy = length > 0 ? (by - ay) / length : 0;

  // Only the part of the segment within reach of a pixel centre of the image
  // (centres lie in [0.5, size - 0.5]) can ink one: its rows are the only
  // rows visited.
  double s0 = 0, s1 = 1;
  if (!clipSegment(ax, ay, bx, by, -r - 1, -r - 1, painter.width() + r + 1,
                   painter.height() + r + 1, s0, s1))
    return;
  const double clippedY0 = ay + s0 * (by - ay), clippedY1 = ay + s1 * (by - ay);
  const auto rows =
      columnsOf(std::min(clippedY0, clippedY1) - r, std::max(clippedY0, clippedY1) + r);
  if (!rows) return;
  const int top = std::max(rows->lo, 0);
  const int bottom = std::min(rows->hi, painter.height() - 1);
  const double inf = std::numeric_limits<double>::infinity();
  for (int py = top; py <= bottom; ++py) {
    const double yc = py + 0.5;
    double lo = inf, hi = -inf;
    for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
      const double dy = yc - cy;
      const double rest = r * r - dy * dy;
      if (rest >= 0) {
        const double s = std::sqrt(rest);
        lo = std::min(lo, cx - s);
        hi = std::max(hi, cx + s);
      }
    }
    if (length > 0) {
      // Along the segment: 0 <= (P - A) . u <= length; across it:
      // |(P - A) . n| <= r with n = (-uy, ux); both linear in x.
      double bandLo = -inf, bandHi = inf;
      restrict(ux, (yc - ay) * uy - ax * ux, 0, length, bandLo, bandHi);
      restrict(-uy, (yc - ay) * ux + ax * uy, -r, r, bandLo, bandHi);
      if (bandLo <= bandHi) {
        lo = std::min(lo, bandLo);
        hi = std::max(hi, bandHi);
      }
    }
    if (lo > hi) continue;
    if (const auto cols = columnsOf(lo, hi)) painter.span(py, *cols);
  }
}

}  // namespace pm::spans
