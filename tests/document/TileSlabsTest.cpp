#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "document/TileSlabs.h"
#include "document/Tiles.h"

using namespace pm;

// Slots from more than two slabs, all distinct and all writable whole; given
// back in an order that empties slabs at different times, no slab stays in
// use: each is kept aside empty (up to a limit) or goes back to the system.
TEST(TileSlabs, SlotsAreDistinctAndEmptySlabsGoBack) {
  const auto inUse = [] { return tileslabs::slabsHeld() - tileslabs::spareSlabs(); };
  const std::size_t before = inUse();
  const std::size_t perSlab = tileslabs::kSlabBytes / (tileslabs::kSlotPixels * sizeof(QRgb));
  std::vector<QRgb*> taken;
  for (std::size_t i = 0; i < perSlab * 2 + 5; ++i) {
    QRgb* slot = tileslabs::take();
    ASSERT_NE(slot, nullptr);
    std::fill(slot, slot + tileslabs::kSlotPixels, static_cast<QRgb>(i));
    taken.push_back(slot);
  }
  EXPECT_EQ(std::set<QRgb*>(taken.begin(), taken.end()).size(), taken.size());
  for (std::size_t i = 0; i < taken.size(); ++i)
    EXPECT_EQ(taken[i][tileslabs::kSlotPixels - 1], static_cast<QRgb>(i)) << "slot " << i;
  EXPECT_GE(inUse(), before + 2);

  // Every other slot first, then the rest: no slab empties until the end.
  for (std::size_t i = 0; i < taken.size(); i += 2) tileslabs::give(taken[i]);
  for (std::size_t i = 1; i < taken.size(); i += 2) tileslabs::give(taken[i]);
  EXPECT_LE(inUse(), std::max<std::size_t>(before, 1));
  EXPECT_LE(tileslabs::spareSlabs(), tileslabs::kSpareSlabs);

  // A slot given back is handed out again.
  QRgb* again = tileslabs::take();
  ASSERT_NE(again, nullptr);
  again[0] = 1;
  tileslabs::give(again);
}

// Kept slabs are marked free on another thread while this one takes and
// gives slots: every slot handed out keeps what is written to it, no slab is
// lost or counted twice, and the kept slabs are used again before new ones.
TEST(TileSlabs, MarkingKeptSlabsFreeWhileSlotsComeAndGo) {
  const std::size_t perSlab = tileslabs::kSlabBytes / (tileslabs::kSlotPixels * sizeof(QRgb));
  std::atomic<bool> done{false};
  std::thread marker([&done] {
    while (!done) tileslabs::markSpareFree();
  });
  for (int round = 0; round < 40; ++round) {
    std::vector<QRgb*> taken;
    for (std::size_t i = 0; i < perSlab * 3; ++i) {
      QRgb* slot = tileslabs::take();
      ASSERT_NE(slot, nullptr);
      std::fill(slot, slot + tileslabs::kSlotPixels, static_cast<QRgb>(round * 1000 + i));
      taken.push_back(slot);
    }
    for (std::size_t i = 0; i < taken.size(); ++i)
      ASSERT_EQ(taken[i][i % tileslabs::kSlotPixels], static_cast<QRgb>(round * 1000 + i));
    for (QRgb* slot : taken) tileslabs::give(slot);
  }
  done = true;
  marker.join();
  tileslabs::markSpareFree();
  EXPECT_LE(tileslabs::spareSlabs(), tileslabs::kSpareSlabs);
  const std::size_t held = tileslabs::slabsHeld();
  std::vector<QRgb*> again;
  for (std::size_t i = 0; i < perSlab * 2; ++i) again.push_back(tileslabs::take());
  EXPECT_EQ(tileslabs::slabsHeld(), held) << "kept slabs are used before new ones";
  for (QRgb* slot : again) tileslabs::give(slot);
}

// A picture large enough for its tiles to be made on several cores, whole
// and again after a change of every tile and of a few: each grid gives back
// exactly the picture it was made of, and tiles nobody changed stay shared.
TEST(TileGrid, WholeAndChangedPicturesComeBackExact) {
  const auto meter = std::make_shared<TileMeter>();
  QImage picture(2100, 1100, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) row[x] = qRgb(x * 7, y * 3, (x ^ y) & 0xff);
  }
  const TileGrid first = TileGrid::of(picture, meter);
  ASSERT_EQ(first.toImage(), picture);
  std::vector<int> all(static_cast<std::size_t>(first.rows() * first.columns()));
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(all.size() - 1 - i);

  const QImage flipped = picture.mirrored(true, false);
  const TileGrid second = first.updated(flipped, all, meter);
  EXPECT_EQ(second.toImage(), flipped);
  EXPECT_EQ(first.toImage(), picture);

  QImage touched = flipped;
  touched.setPixel(5, 5, 0xff123456u);
  touched.setPixel(2099, 1099, 0xff654321u);
  const TileGrid third = second.updated(touched, all, meter);
  EXPECT_EQ(third.toImage(), touched);
  EXPECT_NE(third.tile(0, 0), second.tile(0, 0));
  EXPECT_EQ(third.tile(1, 1), second.tile(1, 1));
  EXPECT_TRUE(third.sharesRow(second, 3));
}
