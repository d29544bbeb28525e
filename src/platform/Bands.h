#pragma once

#include <algorithm>
#include <functional>

namespace pm {

// The fewest pixels worth a band of their own: below about a megabyte of
// pixels starting a thread costs more than the band saves.
inline constexpr int kBandPixels = 1 << 18;

// The fewest indices a band may take when each index stands for
// `pixelsEach` pixels (a row's width, as a rule): the `minimum` of inBands.
constexpr int fewestForABand(long long pixelsEach) {
  return static_cast<int>(std::max(1LL, kBandPixels / std::max(pixelsEach, 1LL)));
}

// A whole-image pass split into consecutive bands of indices (rows, as a
// rule) that run at the same time, one per core. Every index belongs to
// exactly one call of work(from, to), from inclusive and to exclusive, so a
// pass whose every index is worked out on its own gives the same pixels
// however many bands the machine makes. Bands begin at multiples of `step`;
// a pass with fewer than `minimum` indices for each band runs on the calling
// thread alone, where starting a thread would cost more than it saves. The
// call returns when every band is done.
void inBands(int count, int step, int minimum, const std::function<void(int, int)>& work);

}  // namespace pm
