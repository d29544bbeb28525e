#include "platform/Spans.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Rounding.h"

namespace pm::spans {

int toPixel(double v) {
  if (!(v >= -kCoordinateLimit)) return -static_cast<int>(kCoordinateLimit);
  if (v > kCoordinateLimit) return static_cast<int>(kCoordinateLimit);
  return roundToInt(v);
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

namespace pm::spans {

namespace {

// A line's pen centres and direction, worked out as wideLine works them out.
struct PenLine {
  double ax, ay, bx, by, length, ux, uy;
};

PenLine penLine(const SweptLine& line, double offset) {
  PenLine p;
  p.ax = line.x1 + offset;
  p.ay = line.y1 + offset;
  p.bx = line.x2 + offset;
  p.by = line.y2 + offset;
  p.length = std::hypot(p.bx - p.ax, p.by - p.ay);
  p.ux = p.length > 0 ? (p.bx - p.ax) / p.length : 0;
  p.uy = p.length > 0 ? (p.by - p.ay) / p.length : 0;
  return p;
}

// Signed distance of (x, y) from the infinite line through p.
double across(const PenLine& p, double x, double y) {
  return (x - p.ax) * -p.uy + (y - p.ay) * p.ux;
}

// What a row needs of a line: the terms of its band's interval.
struct BandTerms {
  double ay, ux, ax, uy;
};

// A run of lines of one colour, and the few of them that can reach furthest
// in a row towards the image's left and towards its right.
struct SweptRun {
  QRgb rgb;
  std::vector<BandTerms> leftmost, rightmost;
};

}  // namespace

// Why one write a pixel is enough: every line crosses the whole image, so
// within it each line is the band of its width about an infinite line, and
// each row meets it in one interval. Neighbouring lines overlap, so in a row
// the lines of one colour cover one interval, and so does everything drawn
// after them. Going backwards from the last colour, each colour only adds
// what lies outside the interval already covered. A colour's interval is the
// hull of the intervals of its lines, and only the lines that lie no further
// along the sweep than its first line, or no less far than its last, can
// bound it: every other one lies wholly between the two.
bool sweptWideLines(QImage& image, const std::vector<SweptLine>& lines, int width, int threads) {
  if (image.isNull() || lines.empty()) return true;
  if (width < 2) return false;
  const int imageWidth = image.width(), imageHeight = image.height();
  const double r = width / 2.0;
  const double offset = width % 2 ? 0.5 : 0.0;
  // Pixel centres stay clear of the lines' ends by this much along them,
  // and neighbours stay this much closer than a pen's width.
  constexpr double kMargin = 1e-3;
  constexpr double kOverlap = 0.05;

  std::vector<PenLine> pens;
  std::vector<QRgb> colours;
  for (const SweptLine& line : lines) {
    double s0, s1;
    // The lines wideLine would leave out altogether, known before any
    // square root: most of a long sweep misses the image.
    if (!clipSegment(line.x1 + offset, line.y1 + offset, line.x2 + offset, line.y2 + offset, -r - 1,
                     -r - 1, imageWidth + r + 1, imageHeight + r + 1, s0, s1))
      continue;
    const PenLine p = penLine(line, offset);
    // A level line meets a row everywhere or nowhere, and lines leaning
    // both ways cross; neither is swept.
    if (line.y1 == line.y2 || (!pens.empty() && (line.y2 > line.y1) != (pens.back().uy > 0)))
      return false;
    // Every point of the image lies between the line's two ends.
    for (const double cornerX : {0.0, static_cast<double>(imageWidth)})
      for (const double cornerY : {0.0, static_cast<double>(imageHeight)}) {
        const double along = (cornerX - p.ax) * p.ux + (cornerY - p.ay) * p.uy;
        if (!(along >= kMargin && along <= p.length - kMargin)) return false;
      }
    if (!pens.empty()) {
      const PenLine& before = pens.back();
      if (!(std::abs(across(before, p.ax, p.ay)) <= 2 * r - kOverlap &&
            std::abs(across(before, p.bx, p.by)) <= 2 * r - kOverlap))
        return false;
    }
    pens.push_back(p);
    colours.push_back(toQRgb(line.colour));
  }
  if (pens.empty()) return true;

  // Which side of a line the sweep goes on to; a sweep that hardly moves
  // keeps every line as one that may reach furthest.
  const auto middle = [](const PenLine& p, bool wantX) {
    return wantX ? (p.ax + p.bx) / 2 : (p.ay + p.by) / 2;
  };
  const double travel = across(pens.front(), middle(pens.back(), true), middle(pens.back(), false));
  const bool narrow = std::abs(travel) < 4 * r;
  const double sense = travel >= 0 ? 1.0 : -1.0;
  // All bands lean the same way (checked above), so in every row the sweep
  // goes on to the right, or to the left, throughout.
  const double k = -pens.front().uy;
  const bool goesRight = sense * k > 0;
  std::vector<SweptRun> runs;
  for (std::size_t first = 0; first < pens.size();) {
    std::size_t end = first + 1;
    while (end < pens.size() && colours[end] == colours[first]) ++end;
    SweptRun run{colours[first], {}, {}};
    const PenLine& head = pens[first];
    const PenLine& tail = pens[end - 1];
    for (std::size_t i = first; i < end; ++i) {
      const PenLine& p = pens[i];
      const bool behindHead =
          narrow || sense * std::min(across(head, p.ax, p.ay), across(head, p.bx, p.by)) < kOverlap;
      const bool pastTail =
          narrow ||
          sense * std::max(across(tail, p.ax, p.ay), across(tail, p.bx, p.by)) > -kOverlap;
      const BandTerms terms{p.ay, p.ux, p.ax, p.uy};
      if (goesRight ? behindHead : pastTail) run.leftmost.push_back(terms);
      if (goesRight ? pastTail : behindHead) run.rightmost.push_back(terms);
    }
    runs.push_back(std::move(run));
    first = end;
  }

  uchar* bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  const double inf = std::numeric_limits<double>::infinity();
  // The band's interval is solved as wideLine solves it, (bound - c) / k,
  // the smaller end being the one of -r when k > 0.
  const double lowBound = k > 0 ? -r : r, highBound = -lowBound;
  const auto paintRows = [&](int top, int bottom) {
    for (int py = top; py < bottom; ++py) {
      auto* row = reinterpret_cast<QRgb*>(bits + py * stride);
      const double yc = py + 0.5;
      int left = 0, right = -1;  // the columns covered so far
      for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
        double lo = inf, hi = -inf;
        for (const BandTerms& t : run->leftmost)
          lo = std::min(lo, (lowBound - ((yc - t.ay) * t.ux + t.ax * t.uy)) / -t.uy);
        for (const BandTerms& t : run->rightmost)
          hi = std::max(hi, (highBound - ((yc - t.ay) * t.ux + t.ax * t.uy)) / -t.uy);
        const auto columns = columnsOf(lo, hi);
        if (!columns) continue;
        const int from = std::max(columns->lo, 0), to = std::min(columns->hi, imageWidth - 1);
        if (from > to) continue;
        if (left > right) {
          std::fill(row + from, row + to + 1, run->rgb);
          left = from;
          right = to;
        } else {
          if (from < left) std::fill(row + from, row + left, run->rgb);
          if (to > right) std::fill(row + right + 1, row + to + 1, run->rgb);
          left = std::min(left, from);
          right = std::max(right, to);
        }
        if (left == 0 && right == imageWidth - 1) break;
      }
    }
  };
  const int parts = std::clamp(threads, 1, std::max(1, imageHeight / 64));
  std::vector<std::thread> helpers;
  for (int part = 1; part < parts; ++part)
    helpers.emplace_back(
        paintRows, static_cast<int>(static_cast<long long>(imageHeight) * part / parts),
        static_cast<int>(static_cast<long long>(imageHeight) * (part + 1) / parts));
  paintRows(0, static_cast<int>(imageHeight / parts));
  for (std::thread& helper : helpers) helper.join();
  return true;
}

}  // namespace pm::spans
