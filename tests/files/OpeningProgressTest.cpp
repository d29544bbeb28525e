#include <QBuffer>
#include <QTimer>

#include "FileFixtures.h"
#include "shell/files/OpeningProgress.h"
#include "shell/files/RecentPictures.h"
#include "support/KeyInput.h"

namespace pm::test {
namespace {

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

class OpeningTest : public FilesTest {
 protected:
  // Every read shows its progress at once, as a large picture's does.
  void SetUp() override {
    FilesTest::SetUp();
    OpeningProgress::setQuietStartMs(0);
  }
  void TearDown() override {
    OpeningProgress::setQuietStartMs(1000 / 60);
    FilesTest::TearDown();
  }
};

// While a picture is read, the progress strip shows and the window takes
// no input; Escape then stops the read: no window opens, no message box
// comes, the recent pictures stay as they were, and the window is enabled
// again. Opened again without Escape, the same file opens.
TEST_F(OpeningTest, EscapeStopsTheOpenAndNothingOpens) {
  QImage image(9, 900, QImage::Format_RGB32);
  image.fill(qRgb(30, 60, 90));
  for (const char* type : {"PNG", "JPEG"}) {
    SCOPED_TRACE(type);
    const QString file = path(QStringLiteral("tall.") + QString::fromLatin1(type).toLower());
    writeBytes(file, encoded(image, type));
    const QStringList recentBefore = recentPictures();

    bool stripShown = false;
    bool windowDisabled = false;
    QTimer::singleShot(0, main.get(), [&] {
      stripShown = !main->ProcessBg->isHidden();
      windowDisabled = !main->isEnabled();
      typeKey(main.get(), Qt::Key_Escape);
    });
    dialogs.files.push_back(file);
    main->Open->trigger();
    EXPECT_TRUE(stripShown);
    EXPECT_TRUE(windowDisabled);
    EXPECT_EQ(windowCount(), 0);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(recentPictures(), recentBefore);
    EXPECT_TRUE(main->isEnabled());

    dialogs.files.push_back(file);
    main->Open->trigger();
    EXPECT_EQ(windowCount(), 1);
    EXPECT_TRUE(dialogs.messages.empty());
    ASSERT_NE(main->activeDocument(), nullptr);
    EXPECT_EQ(main->activeDocument()->model().Buffer.image().size(), image.size());
    main->activeDocument()->frameWindow()->close();
  }
}

}  // namespace
}  // namespace pm::test
