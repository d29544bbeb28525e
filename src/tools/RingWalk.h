#pragma once

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/Rounding.h"

namespace pm {

// The round brushes lay a dab as rings around its centre: ring i of `rings`
// has the radius size / rings * i, rounded, so the last ring's radius is the
// size. Each offset from the centre belongs to the first ring whose disc
// holds it, and is visited once, with that ring.
inline int ringRadius(int size, int rings, int ring) {
  return roundToInt(static_cast<double>(size) / rings * ring);
}

// Half the height of each column of a disc of radius r: entry |dx| is the
// largest h with dx * dx + h * h <= r * r. Found by walking in from the rim,
// where the height only grows, so no square root is taken.
inline void discColumns(int r, std::vector<int>& heights) {
  heights.assign(r + 1, 0);
  int h = 0;
  for (int dx = r; dx >= 0; --dx) {
    while ((h + 1) * (h + 1) <= r * r - dx * dx) ++h;
    heights[dx] = h;
  }
}

// Visits the offsets of a dab ring by ring outwards; within a ring, columns
// dx from left to right and, within a column, dy from top to bottom. The
// blur's overlapping blocks make that order part of its result.
//
// What earlier rings visited is always the disc of the largest radius so
// far, so a ring's share of a column is that column of its disc less that
// column of the earlier disc: at most two runs, found without a table of
// visited offsets. `visit(ring, dx, dyFirst, dyLast)` gets each run in order.
// No rings (size 1) visits nothing and divides by nothing.
template <typename Visit>
void walkRings(int size, int rings, Visit&& visit) {
  std::vector<int> outer, inner;  // column heights of this ring's disc and the earlier one's
  int earlier = -1;               // radius of the disc already visited; -1: none yet
  for (int ring = 1; ring <= rings; ++ring) {
    const int r = ringRadius(size, rings, ring);
    if (r <= earlier) continue;
    discColumns(r, outer);
    for (int dx = -r; dx <= r; ++dx) {
      const int reach = outer[std::abs(dx)];
      const int done = earlier >= std::abs(dx) ? inner[std::abs(dx)] : -1;
      if (done < 0) {
        visit(ring, dx, -reach, reach);
      } else if (reach > done) {
        visit(ring, dx, -reach, -done - 1);
        visit(ring, dx, done + 1, reach);
      }
    }
    std::swap(outer, inner);
    earlier = r;
  }
}

}  // namespace pm
