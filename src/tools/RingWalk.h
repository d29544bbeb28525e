#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Rounding.h"

namespace pm {

// The round brushes lay a dab as rings around its centre: ring i of `rings`
// has the radius size / rings * i, rounded, so the last ring's radius is the
// size. Each offset from the centre belongs to the first ring whose disc
// holds it, and is visited once, with that ring.
inline int ringRadius(int size, int rings, int ring) {
  return roundToInt(static_cast<double>(size) / rings * ring);
}

// The largest h with h * h <= n, for n >= 0.
inline int floorSqrt(int n) {
  int h = static_cast<int>(std::sqrt(static_cast<double>(n)));
  while (h * h > n) --h;
  while ((h + 1) * (h + 1) <= n) ++h;
  return h;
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
  int earlier = -1;  // radius of the disc already visited; -1: none yet
  for (int ring = 1; ring <= rings; ++ring) {
    const int r = ringRadius(size, rings, ring);
    if (r <= earlier) continue;
    for (int dx = -r; dx <= r; ++dx) {
      const int reach = floorSqrt(r * r - dx * dx);
      const int inner = earlier >= std::abs(dx) ? floorSqrt(earlier * earlier - dx * dx) : -1;
      if (inner < 0) {
        visit(ring, dx, -reach, reach);
      } else if (reach > inner) {
        visit(ring, dx, -reach, -inner - 1);
        visit(ring, dx, inner + 1, reach);
      }
    }
    earlier = r;
  }
}

}  // namespace pm
