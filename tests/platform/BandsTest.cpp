#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/Bands.h"

namespace pm {
namespace {

// Whatever the split, every index is worked exactly once and every band but
// the first begins on a multiple of the step, so blocks of rows stay whole.
TEST(BandsTest, EveryIndexOnceInBandsStartingOnTheStep) {
  struct Case {
    int count, step, minimum;
  };
  const Case cases[] = {{0, 1, 1},     {1, 1, 1},     {7, 4, 1},     {1000, 1, 1},
                        {1001, 4, 10}, {1003, 16, 1}, {500, 1, 400}, {12, 5, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << " by " << c.step << ", at least " << c.minimum);
    std::vector<std::atomic<int>> visits(static_cast<std::size_t>(c.count));
    std::mutex lock;
    std::vector<std::pair<int, int>> bands;
    inBands(c.count, c.step, c.minimum, [&](int from, int to) {
      for (int i = from; i < to; ++i) ++visits[static_cast<std::size_t>(i)];
      const std::lock_guard<std::mutex> hold(lock);
      bands.emplace_back(from, to);
    });
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(visits[static_cast<std::size_t>(i)], 1) << i;
    for (const auto& [from, to] : bands) {
      EXPECT_LT(from, to);
      EXPECT_EQ(from % c.step, 0);
    }
    if (c.count < 2 * c.minimum) {
      EXPECT_LE(bands.size(), 1u);
    }
  }
}

}  // namespace
}  // namespace pm
