#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>

#include "platform/PixelStore.h"

namespace pm {
namespace {

// Stores above and below the huge-page threshold, in the formats pictures
// are decoded to, must look to the rest of the program like images Qt made.
TEST(PixelStoreTest, StoresAreOrdinaryWritableImagesOfTheRightLayout) {
  struct Case {
    int width, height;
    QImage::Format format;
  };
  const Case cases[] = {
      {5, 5, QImage::Format_RGB32},          {3001, 1000, QImage::Format_RGB32},
      {4097, 2050, QImage::Format_Indexed8}, {30001, 400, QImage::Format_Mono},
      {2999, 999, QImage::Format_RGB888},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " format " << c.format);
    QImage store = allocatePixels(c.width, c.height, c.format);
    const QImage reference(c.width, c.height, c.format);
    ASSERT_FALSE(store.isNull());
    EXPECT_EQ(store.size(), reference.size());
    EXPECT_EQ(store.format(), reference.format());
    EXPECT_EQ(store.bytesPerLine(), reference.bytesPerLine());
    if (usesHugePages(store.sizeInBytes())) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(store.constBits()) % (2u << 20), 0u);
    }
    // Every byte of the last row is ours to write.
    uchar* last = store.scanLine(c.height - 1);
    std::fill(last, last + store.bytesPerLine(), uchar{0x5a});
    EXPECT_EQ(store.constScanLine(c.height - 1)[store.bytesPerLine() - 1], 0x5a);
  }
}

TEST(PixelStoreTest, CopiesShareUntilWrittenAndOutliveTheOriginal) {
  QImage copy;
  {
    QImage store = allocatePixels(3000, 1000);
    ASSERT_TRUE(usesHugePages(store.sizeInBytes()));
    store.fill(0xff102030u);
    copy = store;
    EXPECT_EQ(copy.constBits(), store.constBits());
    copy.setPixel(0, 0, 0xffffffffu);  // detaches: the original keeps its pixel
    EXPECT_EQ(store.pixel(0, 0), 0xff102030u);
    copy = store;
  }
  // The mapping lives on with the last image that shares it.
  EXPECT_EQ(copy.pixel(2999, 999), 0xff102030u);
}

// A store given back is kept for the next one of its length, which may have
// the other orientation; a store still in use is never handed out again.
TEST(PixelStoreTest, AStoreGivenBackIsReusedButNeverWhileInUse) {
  allocatePixels(3000, 1000);
  QImage tall = allocatePixels(1000, 3000);
  ASSERT_FALSE(tall.isNull());
  EXPECT_EQ(tall.bytesPerLine(), 4000);
  tall.fill(0xff102030u);
  QImage second = allocatePixels(3000, 1000);
  ASSERT_FALSE(second.isNull());
  EXPECT_NE(second.constBits(), tall.constBits());
  second.fill(0xffffffffu);
  EXPECT_EQ(tall.pixel(999, 2999), 0xff102030u);
}

TEST(PixelStoreTest, SizesThatCannotBeStoredGiveANullImage) {
  EXPECT_TRUE(allocatePixels(0, 10).isNull());
  EXPECT_TRUE(allocatePixels(10, -1).isNull());
  EXPECT_TRUE(allocatePixels(1 << 30, 1 << 30).isNull());
}

}  // namespace
}  // namespace pm
