/*
 * Writes small pictures with writeBitmap and checks size, row order, channel order and padding in
 * the raw bytes, then has Qt read each file back.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "FileFixtures.h"
#include "platform/PictureFiles.h"

namespace pm::test {
namespace {

// Widths 1 to 5 cover every amount of row padding (3, 2, 1, 0 and 1 bytes).
TEST(BitmapFile, RowsAreBottomUpBlueGreenRedAndPaddedWithZeros) {
  QTemporaryDir dir;
  for (int width = 1; width <= 5; ++width) {
    SCOPED_TRACE(width);
    QImage image(width, 2, QImage::Format_RGB32);
    // Red follows x, green follows y and blue is fixed, so swapped channels or rows show up: pixel
    // (4, 1) is 161, 102, 7.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(40 * x + 1, 100 * y + 2, 7));
    const QString file = dir.filePath(QStringLiteral("w%1.bmp").arg(width));
    ASSERT_EQ(writeBitmap(image, file), QString());

    const QByteArray bytes = readBytes(file);
    // Rounds up to a multiple of four: width 5 gives 15 + 3 = 18, cut to 16.
    const int stride = (3 * width + 3) & ~3;
    ASSERT_EQ(bytes.size(), 54 + 2 * stride);
    EXPECT_EQ(bitmapFileSize(width, 2), bytes.size());
    for (int stored = 0; stored < 2; ++stored) {
      // The first stored row is the bottom one, y = 1.
      const int y = 1 - stored;
      const char* row = bytes.constData() + 54 + stored * stride;
      for (int x = 0; x < width; ++x) {
        EXPECT_EQ(static_cast<uchar>(row[3 * x]), 7);
        EXPECT_EQ(static_cast<uchar>(row[3 * x + 1]), 100 * y + 2);
        EXPECT_EQ(static_cast<uchar>(row[3 * x + 2]), 40 * x + 1);
      }
      for (int pad = 3 * width; pad < stride; ++pad) EXPECT_EQ(row[pad], 0);
    }
    // Another reader agrees with the layout.
    EXPECT_EQ(QImage(file).convertToFormat(QImage::Format_RGB32), image);
  }
}

}  // namespace
}  // namespace pm::test
