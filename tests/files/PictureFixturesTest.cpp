#include <gtest/gtest.h>

#include <QDir>

#include "FileFixtures.h"
#include "support/ShortMemory.h"

namespace pm::test {
namespace {

QString fixture(const char* name) {
  return QDir(QStringLiteral(PM_FIXTURES)).filePath(QString::fromLatin1(name));
}

// Rows of the opened picture, one letter a pixel: R red, B blue, G green,
// the first palette entry of the run-length fixtures.
std::vector<std::string> letters(const Surface& buffer) {
  std::vector<std::string> rows;
  for (int y = 0; y < buffer.ScaleHeight(); ++y) {
    std::string row;
    for (int x = 0; x < buffer.ScaleWidth(); ++x) {
      const Colour c = GetPixel(buffer, x, y);
      row += c == RGB(200, 30, 30)   ? 'R'
             : c == RGB(20, 40, 220) ? 'B'
             : c == RGB(0, 160, 60)  ? 'G'
                                     : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

// The runs jump ahead within a row, across rows, end rows early and end the
// picture early; whatever they skip is palette entry 0, never old memory.
TEST_F(FilesTest, PixelsARunLengthBitmapSkipsTakeTheFirstPaletteEntry) {
  const std::vector<std::string> expected = {"RBRGG", "GGGRR", "BGGGG", "RRGGG"};
  for (const char* name : {"rle8-skips.bmp", "rle4-skips.bmp"}) {
    SCOPED_TRACE(name);
    dialogs.files.push_back(fixture(name));
    main->Open->trigger();
    frmPaint* doc = main->activeDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(letters(doc->model().Buffer), expected);
  }
}

// Four pixels: white, full red or green, a middle value per channel, black.
TEST_F(FilesTest, SixteenBitBitmapsOpenAtTheFullRange) {
  struct Case {
    const char* name;
    Colour pixels[4];
  };
  const Case cases[] = {
      {"rgb555.bmp", {RGB(255, 255, 255), RGB(255, 0, 0), RGB(132, 66, 8), RGB(0, 0, 0)}},
      {"rgb565.bmp", {RGB(255, 255, 255), RGB(0, 255, 0), RGB(132, 130, 8), RGB(0, 0, 0)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.files.push_back(fixture(c.name));
    main->Open->trigger();
    frmPaint* doc = main->activeDocument();
    ASSERT_NE(doc, nullptr);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(GetPixel(doc->model().Buffer, x, 0), c.pixels[x]) << x;
  }
}

// The screen is what gets decoded, not the 1 x 1 frame inside it: its size
// is what the memory is measured against.
TEST_F(FilesTest, GifWhoseScreenIsTooLargeIsRefusedBeforeDecoding) {
  const ShortMemory free(qint64{500} * 1000 * 1000);
  const QString file = fixture("huge-screen.gif");
  dialogs.files.push_back(file);
  main->Open->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const QString text = dialogs.messages[0].text;
  EXPECT_TRUE(
      text.contains(QStringLiteral("A picture of 65535 x 3000 pixels needs about 1.7 GB "
                                   "of memory; only 500 MB are free.")))
      << text.toStdString();
  EXPECT_EQ(windowCount(), 0);
}

// Stored 32 x 16 with red on the left; the camera was turned a quarter to
// the right, so upright it is 16 x 32 with red on top.
TEST_F(FilesTest, PhotographOpensUprightAsTheCameraWasHeld) {
  dialogs.files.push_back(fixture("turned-photo.jpg"));
  main->Open->trigger();
  frmPaint* doc = main->activeDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->model().Buffer.ScaleWidth(), 16);
  EXPECT_EQ(doc->model().Buffer.ScaleHeight(), 32);
  const auto near = [](Colour c, int r, int g, int b) {
    return std::abs(redOf(c) - r) <= 8 && std::abs(greenOf(c) - g) <= 8 &&
           std::abs(blueOf(c) - b) <= 8;
  };
  EXPECT_TRUE(near(GetPixel(doc->model().Buffer, 8, 4), 200, 30, 30));
  EXPECT_TRUE(near(GetPixel(doc->model().Buffer, 8, 28), 20, 40, 220));
}

}  // namespace
}  // namespace pm::test
