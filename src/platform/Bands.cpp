/*
 * Splits a range of indices into bands, runs all but the last on helper threads and the last on
 * the calling thread, then joins the helpers.
 */
#include "platform/Bands.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

namespace pm {

namespace {

// Beyond a few cores a memory-bound pass gains nothing more.
constexpr int kMostBands = 8;

}  // namespace

void inBands(int count, int step, int minimum, const std::function<void(int, int)>& work) {
  if (count <= 0) return;
  step = std::max(step, 1);
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int bands = std::min({cores, kMostBands, count / std::max(minimum, 1)});
  if (bands <= 1) {
    work(0, count);
    return;
  }
  // Rounds each inner edge down to a multiple of step: 1000 indices in 3 bands with step 16 give
  // edges 0, 320, 656 and 1000. The 64-bit product cannot overflow.
  auto edge = [&](int band) {
    if (band >= bands) return count;
    const auto at = static_cast<int>(std::int64_t{count} * band / bands);
    return at / step * step;
  };
  std::vector<std::thread> helpers;
  helpers.reserve(static_cast<std::size_t>(bands - 1));
  for (int band = 0; band + 1 < bands; ++band) {
    const int from = edge(band), to = edge(band + 1);
    // A step wider than a band can round both edges to the same index.
    if (from >= to) continue;
    try {
      helpers.emplace_back(work, from, to);
    } catch (const std::system_error&) {
      // No thread to be had: this band runs here instead.
      work(from, to);
    }
  }
  work(edge(bands - 1), count);
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace pm
