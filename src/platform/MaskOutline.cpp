#include "platform/MaskOutline.h"

#include <algorithm>
#include <cmath>

namespace pm {

void maskRuns(const uchar* row, int width, std::vector<int>& runs) {
  runs.clear();
  int x = 0;
  while (x < width) {
    while (x < width && !row[x]) ++x;
    if (x == width) break;
    const int begin = x;
    while (x < width && row[x]) ++x;
    runs.push_back(begin);
    runs.push_back(x);
  }
}

namespace {

// Image runs [begin, end) of `a` less those of `b`, both sorted.
void runsLess(const std::vector<int>& a, const std::vector<int>& b, std::vector<int>& out) {
  out.clear();
  std::size_t j = 0;
  for (std::size_t i = 0; i < a.size(); i += 2) {
    int begin = a[i];
    const int end = a[i + 1];
    while (j < b.size() && b[j + 1] <= begin) j += 2;
    std::size_t k = j;
    while (begin < end && k < b.size() && b[k] < end) {
      if (b[k] > begin) {
        out.push_back(begin);
        out.push_back(b[k]);
      }
      begin = std::max(begin, b[k + 1]);
      k += 2;
    }
    if (begin < end) {
      out.push_back(begin);
      out.push_back(end);
    }
  }
}

}  // namespace

// A canvas pixel shows the image pixel under its centre; an image run
// [begin, end) thus covers the canvas columns whose centres fall in it.
const MaskOutline::Edge& MaskOutline::edge(QSize canvas) const {
  if (edge_.canvas == canvas && !edge_.rowStart.empty()) return edge_;
  Edge e;
  e.canvas = canvas;
  const int w = mask_.width(), h = mask_.height();
  const int cw = canvas.width(), ch = std::max(canvas.height(), 0);
  e.rowStart.assign(static_cast<std::size_t>(ch) + 1, 0);
  if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0) {
    edge_ = std::move(e);
    return edge_;
  }
  const double sx = static_cast<double>(cw) / w, sy = static_cast<double>(ch) / h;
  const auto imageRow = [&](int cy) {
    return std::clamp(static_cast<int>(std::floor((cy + 0.5) / sy)), 0, h - 1);
  };
  const auto firstColumn = [&](int x) {
    return std::clamp(static_cast<int>(std::ceil(x * sx - 0.5)), 0, cw);
  };
  // The canvas columns of an image run, as [first, last]; none when empty.
  const auto columns = [&](int begin, int end, int& first, int& last) {
    first = firstColumn(begin);
    last = firstColumn(end) - 1;
    return first <= last;
  };
  std::vector<int> here, above, below, diff;
  std::vector<std::pair<int, int>> row;
  int hereRow = -1, aboveRow = -1, belowRow = -1;
  const auto load = [&](std::vector<int>& runs, int& loaded, int y) {
    if (loaded == y) return;
    loaded = y;
    runs.clear();
    if (y >= 0 && y < h) maskRuns(mask_.constScanLine(y), w, runs);
  };
  for (int cy = 0; cy < ch; ++cy) {
    const int iy = imageRow(cy);
    load(here, hereRow, iy);
    row.clear();
    const auto add = [&](int begin, int end) {
      int first = 0, last = 0;
      if (columns(begin, end, first, last)) row.emplace_back(first, last);
    };
    for (std::size_t i = 0; i < here.size(); i += 2) {
      int first = 0, last = 0;
      if (!columns(here[i], here[i + 1], first, last)) continue;
      row.emplace_back(first, first);
      row.emplace_back(last, last);
    }
    // Where the canvas row above or below shows another image row, the
    // pixels inside here but outside there are on the outline.
    const int up = cy == 0 ? -1 : imageRow(cy - 1);
    const int down = cy + 1 == ch ? h : imageRow(cy + 1);
    if (up != iy) {
      load(above, aboveRow, up);
      runsLess(here, above, diff);
      for (std::size_t i = 0; i < diff.size(); i += 2) add(diff[i], diff[i + 1]);
    }
    if (down != iy) {
      load(below, belowRow, down);
      runsLess(here, below, diff);
      for (std::size_t i = 0; i < diff.size(); i += 2) add(diff[i], diff[i + 1]);
    }
    std::sort(row.begin(), row.end());
    for (const auto& [first, last] : row) {
      if (e.spans.size() > static_cast<std::size_t>(e.rowStart[cy]) &&
          first <= e.spans.back().last + 1) {
        e.spans.back().last = std::max(e.spans.back().last, last);
        continue;
      }
      e.spans.push_back({first, last});
    }
    e.rowStart[cy + 1] = static_cast<int>(e.spans.size());
  }
  edge_ = std::move(e);
  return edge_;
}

}  // namespace pm
