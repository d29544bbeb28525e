#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "platform/MaskOutline.h"
#include "platform/Overlay.h"
#include "platform/Rounding.h"

namespace pm {

// The canvas pixels the overlays invert, one walk for the canvas that draws
// them and for the repaint regions that must cover them. Each walk calls
// visit(x, y) once for every pixel, so a pixel is never inverted twice by the
// same outline (which would cancel it out) and no list of pixels needs
// sorting. Positions are inner canvas pixels.

// The pixel rows and columns a rectangle's outline runs along; empty when
// right < left or bottom < top.
struct OutlineBox {
  int left, top, right, bottom;
};

inline OutlineBox outlineBox(const ShapeOverlay& o) {
  const int left = roundToInt(o.Left);
  const int top = roundToInt(o.Top);
  return {left, top, left + roundToInt(o.Width) - 1, top + roundToInt(o.Height) - 1};
}

// A dotted outline shows every other pixel, by the pixel's place on the
// canvas, so an edge that stays put keeps its dots as the band moves.
inline bool shownDot(const ShapeOverlay& o, int x, int y) { return !o.dotted || !((x + y) & 1); }

template <class Visit>
void rectangleOutlinePixels(const ShapeOverlay& o, const QRect& clip, Visit&& visit) {
  const OutlineBox b = outlineBox(o);
  if (b.right < b.left || b.bottom < b.top) return;
  const auto keep = [&](int x, int y) {
    if (shownDot(o, x, y)) visit(x, y);
  };
  const int x0 = std::max(b.left, clip.left()), x1 = std::min(b.right, clip.right());
  const bool topShows = b.top >= clip.top() && b.top <= clip.bottom();
  const bool bottomShows = b.bottom != b.top && b.bottom >= clip.top() && b.bottom <= clip.bottom();
  for (int x = x0; x <= x1; ++x) {
    if (topShows) keep(x, b.top);
    if (bottomShows) keep(x, b.bottom);
  }
  const bool leftShows = b.left >= clip.left() && b.left <= clip.right();
  const bool rightShows = b.right != b.left && b.right >= clip.left() && b.right <= clip.right();
  const int y0 = std::max(b.top + 1, clip.top()), y1 = std::min(b.bottom - 1, clip.bottom());
  for (int y = y0; y <= y1; ++y) {
    if (leftShows) keep(b.left, y);
    if (rightShows) keep(b.right, y);
  }
}

// An ellipse's outline is walked along its columns (one pixel above and one
// below the centre line in each) and along its rows (one each side), which
// leaves no gaps on steep or flat arcs. Where the two walks meet the same
// pixel the row walk leaves it to the column walk.
class EllipseOutline {
 public:
  explicit EllipseOutline(const ShapeOverlay& o)
      : o_(o),
        a_(o.Width / 2),
        b_(o.Height / 2),
        cx_(o.Left + a_ - 0.5),
        cy_(o.Top + b_ - 0.5),
        firstX_(roundToInt(o.Left)),
        lastX_(roundToInt(o.Left + o.Width) - 1),
        firstY_(roundToInt(o.Top)),
        lastY_(roundToInt(o.Top + o.Height) - 1) {}

  bool empty() const { return a_ <= 0 || b_ <= 0; }

  // The outline's rows in column x; false where the column misses it.
  bool column(int x, int& upper, int& lower) const {
    if (x < firstX_ || x > lastX_) return false;
    const double u = (x - cx_) / (a_ - 0.5 > 0 ? a_ - 0.5 : a_);
    if (std::abs(u) > 1) return false;
    const double dy = (b_ - 0.5) * std::sqrt(1 - u * u);
    upper = roundToInt(cy_ - dy);
    lower = roundToInt(cy_ + dy);
    return true;
  }
  // The outline's columns in row y; false where the row misses it.
  bool row(int y, int& left, int& right) const {
    if (y < firstY_ || y > lastY_) return false;
    const double v = (y - cy_) / (b_ - 0.5 > 0 ? b_ - 0.5 : b_);
    if (std::abs(v) > 1) return false;
    const double dx = (a_ - 0.5) * std::sqrt(1 - v * v);
    left = roundToInt(cx_ - dx);
    right = roundToInt(cx_ + dx);
    return true;
  }
  // Only the columns and rows inside `clip` are walked, so an ellipse
  // reaching far beyond the canvas costs what shows of it. The column walk's
  // rows are kept for the row walk to look up.
  template <class Visit>
  void pixels(const QRect& clip, Visit&& visit) const {
    if (empty()) return;
    const auto keep = [&](int x, int y) {
      if (shownDot(o_, x, y)) visit(x, y);
    };
    const int x0 = std::max(firstX_, clip.left()), x1 = std::min(lastX_, clip.right());
    constexpr int kMissed = std::numeric_limits<int>::min();
    std::vector<int> arcs(x1 >= x0 ? 2 * static_cast<std::size_t>(x1 - x0 + 1) : 0, kMissed);
    const auto rowShows = [&](int y) { return y >= clip.top() && y <= clip.bottom(); };
    for (int x = x0; x <= x1; ++x) {
      int upper = 0, lower = 0;
      if (!column(x, upper, lower)) continue;
      arcs[2 * static_cast<std::size_t>(x - x0)] = upper;
      arcs[2 * static_cast<std::size_t>(x - x0) + 1] = lower;
      if (rowShows(upper)) keep(x, upper);
      if (lower != upper && rowShows(lower)) keep(x, lower);
    }
    // Whether a pixel of the row walk shows and the column walk left it out.
    const auto fresh = [&](int x, int y) {
      if (x < clip.left() || x > clip.right()) return false;
      if (x < x0 || x > x1) return true;  // a column the ellipse's box leaves out
      const std::size_t i = 2 * static_cast<std::size_t>(x - x0);
      return arcs[i] != y && arcs[i + 1] != y;
    };
    const int y0 = std::max(firstY_, clip.top()), y1 = std::min(lastY_, clip.bottom());
    for (int y = y0; y <= y1; ++y) {
      int left = 0, right = 0;
      if (!row(y, left, right)) continue;
      if (fresh(left, y)) keep(left, y);
      if (right != left && fresh(right, y)) keep(right, y);
    }
  }

 private:
  const ShapeOverlay& o_;
  double a_, b_, cx_, cy_;
  int firstX_, lastX_, firstY_, lastY_;
};

template <class Visit>
void ellipseOutlinePixels(const ShapeOverlay& o, const QRect& clip, Visit&& visit) {
  EllipseOutline(o).pixels(clip, visit);
}

// The box a mask's outline is drawn in: its corner and size in canvas pixels.
inline QRect maskOutlineBox(const ShapeOverlay& o) {
  return {roundToInt(o.Left), roundToInt(o.Top), roundToInt(o.Width), roundToInt(o.Height)};
}

// Only the rows inside `clip` are walked.
template <class Visit>
void maskOutlinePixels(const ShapeOverlay& o, const QRect& clip, Visit&& visit) {
  if (!o.mask) return;
  const QRect box = maskOutlineBox(o);
  const MaskOutline::Edge& edge = o.mask->edge(box.size());
  const int y0 = std::max(box.top(), clip.top()), y1 = std::min(box.bottom(), clip.bottom());
  for (int y = y0; y <= y1; ++y) {
    const int row = y - box.top();
    for (int i = edge.rowStart[row]; i < edge.rowStart[row + 1]; ++i) {
      const int from = std::max(box.left() + edge.spans[i].first, clip.left());
      const int to = std::min(box.left() + edge.spans[i].last, clip.right());
      for (int x = from; x <= to; ++x)
        if (shownDot(o, x, y)) visit(x, y);
    }
  }
}

template <class Visit>
void shapeOutlinePixels(const ShapeOverlay& o, const QRect& clip, Visit&& visit) {
  if (o.kind == ShapeOverlay::Kind::Rectangle)
    rectangleOutlinePixels(o, clip, visit);
  else if (o.kind == ShapeOverlay::Kind::Mask)
    maskOutlinePixels(o, clip, visit);
  else
    ellipseOutlinePixels(o, clip, visit);
}

// The pixels of the line from a to b, both included, in order.
template <class Visit>
void walkLine(QPoint a, QPoint b, Visit&& visit) {
  int x0 = a.x(), y0 = a.y();
  const int x1 = b.x(), y1 = b.y();
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    visit(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// The follow line from its first end to its second, one pixel a step; each
// pixel of it is visited once, outside the canvas too.
template <class Visit>
void linePixels(const LineOverlay& l, Visit&& visit) {
  walkLine(QPoint(roundToInt(l.X1), roundToInt(l.Y1)), QPoint(roundToInt(l.X2), roundToInt(l.Y2)),
           visit);
}

// The path's pixels inside `clip`; each segment leaves its first pixel to
// the one before, so a corner is not inverted twice. Segments wholly
// outside `clip` are passed over.
template <class Visit>
void pathPixels(const PathOverlay& path, const QRect& clip, Visit&& visit) {
  const std::vector<QPoint>& p = path.points;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const QPoint from = i == 0 ? p[0] : p[i - 1];
    if (!clip.intersects(QRect(from, p[i]).normalized().adjusted(0, 0, 1, 1))) continue;
    const LineOverlay line{true, double(from.x()), double(from.y()), double(p[i].x()),
                           double(p[i].y())};
    bool first = i > 0;
    linePixels(line, [&](int x, int y) {
      if (std::exchange(first, false)) return;
      if (clip.contains(x, y)) visit(x, y);
    });
  }
}

}  // namespace pm
