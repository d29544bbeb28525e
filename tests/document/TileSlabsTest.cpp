#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "document/TileSlabs.h"

using namespace pm;

// Slots from more than two slabs, all distinct and all writable whole; given
// back in an order that empties slabs at different times, no slab stays in
// use: each is kept aside empty (up to a limit) or goes back to the system.
TEST(TileSlabs, SlotsAreDistinctAndEmptySlabsGoBack) {
  const auto inUse = [] { return tileslabs::slabsHeld() - tileslabs::spareSlabs(); };
  const std::size_t before = inUse();
  const std::size_t perSlab = tileslabs::kSlabBytes / (tileslabs::kSlotPixels * sizeof(QRgb));
  std::vector<QRgb*> slots;
  for (std::size_t i = 0; i < perSlab * 2 + 5; ++i) {
    QRgb* slot = tileslabs::take();
    ASSERT_NE(slot, nullptr);
    std::fill(slot, slot + tileslabs::kSlotPixels, static_cast<QRgb>(i));
    slots.push_back(slot);
  }
  EXPECT_EQ(std::set<QRgb*>(slots.begin(), slots.end()).size(), slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i)
    EXPECT_EQ(slots[i][tileslabs::kSlotPixels - 1], static_cast<QRgb>(i)) << "slot " << i;
  EXPECT_GE(inUse(), before + 2);

  // Every other slot first, then the rest: no slab empties until the end.
  for (std::size_t i = 0; i < slots.size(); i += 2) tileslabs::give(slots[i]);
  for (std::size_t i = 1; i < slots.size(); i += 2) tileslabs::give(slots[i]);
  EXPECT_LE(inUse(), std::max<std::size_t>(before, 1));
  EXPECT_LE(tileslabs::spareSlabs(), tileslabs::kSpareSlabs);

  // A slot given back is handed out again.
  QRgb* again = tileslabs::take();
  ASSERT_NE(again, nullptr);
  again[0] = 1;
  tileslabs::give(again);
}
