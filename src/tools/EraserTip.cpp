#include "tools/EraserTip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace pm {

namespace {

// How far each row of the tip reaches left and right of the centre column:
// the whole width for a square; for a disc, the pixels whose centres lie
// within it.
struct TipRows {
  int top = 0;                             // offset of the first row from the centre row
  std::vector<std::pair<int, int>> spans;  // [left, right] offsets per row
};

TipRows tipRows(EraserTip tip) {
  const int size = std::max(1, tip.size);
  const int before = size / 2;          // pixels left of / above the centre
  const int after = size - before - 1;  // right of / below
  TipRows rows;
  rows.top = -before;
  const double centre = (size - 1) / 2.0;  // the tip's middle, in tip pixels
  const double radius = size / 2.0;
  for (int row = 0; row < size; ++row) {
    if (!tip.round) {
      rows.spans.emplace_back(-before, after);
      continue;
    }
    const double dy = row - centre;
    const double reach = std::sqrt(std::max(0.0, radius * radius - dy * dy));
    // The tip pixels whose centres lie within the disc on this row.
    const int first = static_cast<int>(std::ceil(centre - reach - 1e-9));
    const int last = static_cast<int>(std::floor(centre + reach + 1e-9));
    rows.spans.emplace_back(std::max(0, first) - before, std::min(size - 1, last) - before);
  }
  return rows;
}

}  // namespace

QRect tipBounds(EraserTip tip, QPoint centre) {
  const int size = std::max(1, tip.size);
  const int before = size / 2;
  return QRect(centre.x() - before, centre.y() - before, size, size);
}

QRect eraseAlong(QImage& image, EraserTip tip, QPoint from, QPoint to, QRgb colour) {
  if (image.isNull() || image.depth() != 32) return {};
  const TipRows rows = tipRows(tip);
  const QRect bounds = image.rect();
  QRect painted;
  // Whole-pixel steps along the longer axis: consecutive tips overlap, so
  // the swept area has no gaps.
  const int dx = to.x() - from.x(), dy = to.y() - from.y();
  const int steps = std::max(std::abs(dx), std::abs(dy));
  for (int step = 0; step <= steps; ++step) {
    const QPoint centre =
        steps == 0 ? from
                   : QPoint(from.x() + static_cast<int>(std::lround(double(dx) * step / steps)),
                            from.y() + static_cast<int>(std::lround(double(dy) * step / steps)));
    const QRect area = tipBounds(tip, centre) & bounds;
    if (area.isEmpty()) continue;
    for (int row = 0; row < static_cast<int>(rows.spans.size()); ++row) {
      const int y = centre.y() + rows.top + row;
      if (y < area.top() || y > area.bottom()) continue;
      const int left = std::max(area.left(), centre.x() + rows.spans[row].first);
      const int right = std::min(area.right(), centre.x() + rows.spans[row].second);
      if (left > right) continue;
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      std::fill(line + left, line + right + 1, colour);
    }
    painted |= area;
  }
  return painted;
}

}  // namespace pm
