/*
 * Builds and combines byte masks for selections, each paired with a rectangle that says where the
 * mask sits in the image. Ellipses and closed paths are filled row by row, testing pixel centres;
 * a path then has its outline drawn on top. Path and combined masks end in the same trimming step,
 * which shrinks the mask and moves its rectangle together, so the two must be passed on as a pair.
 * A null mask stands for an empty result or a failed allocation.
 */
#include "platform/ShapeMasks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/OverlayPixels.h"
#include "platform/PixelStore.h"

namespace pm {

namespace {

// A new QImage holds uninitialised bytes, so it is cleared here; the fills below write only the
// pixels they set.
QImage blankMask(QSize size) {
  QImage mask(size, QImage::Format_Grayscale8);
  if (!mask.isNull()) mask.fill(0);
  return mask;
}

// Sets the pixels of the line from a to b, both included, where they lie in
// the mask (placed at `at`).
void setLine(QImage& mask, QPoint at, QPoint a, QPoint b) {
  walkLine(a, b, [&](int x0, int y0) {
    const int x = x0 - at.x(), y = y0 - at.y();
    // The path may run outside the limit its mask was cut to, so each point is checked before it
    // is written.
    if (x >= 0 && y >= 0 && x < mask.width() && y < mask.height()) mask.scanLine(y)[x] = 255;
  });
}

}  // namespace

QImage ellipseMask(QSize size) {
  QImage mask = blankMask(size);
  if (mask.isNull()) return mask;
  const double a = size.width() / 2.0, b = size.height() / 2.0;
  for (int y = 0; y < size.height(); ++y) {
    const double v = (y + 0.5 - b) / b;
    const double reach = 1 - v * v;
    if (reach < 0) continue;
    // Columns whose centres lie within the half-width of this row.
    const double half = a * std::sqrt(reach);
    // Column x has its centre at x + 0.5, hence the 0.5 taken off both ends. For a 4 x 4 box, row
    // 0 has v = -0.75 and half about 1.32, so first = ceil(0.18) = 1 and last = floor(2.82) = 2.
    const int first = std::max(0, static_cast<int>(std::ceil(a - half - 0.5)));
    const int last = std::min(size.width() - 1, static_cast<int>(std::floor(a + half - 0.5)));
    if (first <= last)
      std::memset(mask.scanLine(y) + first, 255, static_cast<size_t>(last - first + 1));
  }
  return mask;
}

QImage pathMask(const std::vector<QPoint>& path, const QRect& limit, QRect& box) {
  box = QRect();
  if (path.empty()) return {};
  int left = path[0].x(), right = left, top = path[0].y(), bottom = top;
  for (const QPoint& p : path) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  box = QRect(QPoint(left, top), QPoint(right, bottom)) & limit;
  if (box.isEmpty()) return {};
  QImage mask = blankMask(box.size());
  if (mask.isNull()) {
    box = QRect();
    return mask;
  }
  // Each row through its pixel centres: the sides it crosses, in order,
  // bound the runs inside.
  const std::size_t n = path.size();
  std::vector<double> crossings;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const QPoint p = path[i], q = path[(i + 1) % n];
      // Half-open in y, so a row through a corner counts it once.
      if ((p.y() <= y) == (q.y() <= y)) continue;
      // Level sides were skipped above, so the divisor is never zero.
      crossings.push_back(p.x() +
                          static_cast<double>(y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
    }
    std::sort(crossings.begin(), crossings.end());
    uchar* row = mask.scanLine(y - box.top());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // Path points already stand for pixel centres, so no half pixel is added here.
      const int from = std::max(box.left(), static_cast<int>(std::ceil(crossings[i])));
      const int to = std::min(box.right(), static_cast<int>(std::floor(crossings[i + 1])));
      if (from <= to)
        std::memset(row + (from - box.left()), 255, static_cast<size_t>(to - from + 1));
    }
  }
  // The fill leaves out the lowest row of a shape: with corners at y = 0 and y = 3, only rows 0 to
  // 2 have crossings. Drawing the sides supplies that row, and also paths of a single point or
  // line.
  for (std::size_t i = 0; i < n; ++i) setLine(mask, box.topLeft(), path[i], path[(i + 1) % n]);
  return trimmedMask(mask, box);
}

QImage trimmedMask(const QImage& mask, QRect& box) {
  int left = mask.width(), right = -1, top = -1, bottom = -1;
  for (int y = 0; y < mask.height(); ++y) {
    const uchar* row = mask.constScanLine(y);
    int first = 0;
    while (first < mask.width() && !row[first]) ++first;
    if (first == mask.width()) continue;
    // Needs no bounds check, as this row is known to hold a set pixel.
    int last = mask.width() - 1;
    while (!row[last]) --last;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) {
    box = QRect();
    return {};
  }
  const QRect kept(QPoint(left, top), QPoint(right, bottom));
  // The kept area is relative to the mask, so the old corner is added to place it in the image.
  box = kept.translated(box.topLeft());
  return kept == mask.rect() ? mask : mask.copy(kept);
}

QImage combinedMask(const QImage& mask, const QRect& box, const QImage& other,
                    const QRect& otherBox, bool add, QRect& combinedBox) {
  // Taking away can't reach beyond the first mask's box.
  combinedBox = add ? (box | otherBox) : box;
  QImage combined = blankMask(combinedBox.size());
  if (combined.isNull()) return combined;
  const auto put = [&](const QImage& from, const QRect& at, bool set) {
    const QRect area = at & combinedBox;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      const uchar* in = from.constScanLine(y - at.top()) + (area.left() - at.left());
      uchar* out = combined.scanLine(y - combinedBox.top()) + (area.left() - combinedBox.left());
      for (int x = 0; x < area.width(); ++x)
        if (in[x]) out[x] = set ? 255 : 0;
    }
  };
  // The first mask must go in before the other, which may clear pixels it set.
  put(mask, box, true);
  put(other, otherBox, add);
  return trimmedMask(combined, combinedBox);
}

}  // namespace pm
