#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "shell/files/CommandLine.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

class CommandLine : public MainWindowTest {
 protected:
  QString picture(const QString& name, int width, QRgb colour) {
    QImage image(width, 3, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
  }

  QStringList openTitles() {
    QStringList titles;
    // The order of the windows matters to the callers, which compare the whole list: by default Qt
    // lists subwindows in the order they were created.
    for (QMdiSubWindow* sub : main->workspace()->subWindowList())
      titles << static_cast<frmPaint*>(sub->widget())->model().Tag;
    return titles;
  }

  QTemporaryDir folder;
};

TEST_F(CommandLine, EachPictureOpensInItsOwnWindowAndABadOneIsOnlyReported) {
  const QString red = picture(QStringLiteral("red.bmp"), 4, qRgb(255, 0, 0));
  const QString blue = picture(QStringLiteral("blue.bmp"), 6, qRgb(0, 0, 255));
  const QString damaged = folder.filePath(QStringLiteral("damaged.bmp"));
  QFile file(damaged);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The text begins with the BMP signature and nothing valid follows, so the file has to be turned
  // down for its content.
  file.write("BM not a picture");
  file.close();

  openPicturesNamed(*main, {red, damaged, blue, folder.filePath(QStringLiteral("missing.jpg"))});

  EXPECT_EQ(openTitles(), QStringList({red, blue}));
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("damaged.bmp")));
  EXPECT_TRUE(dialogs.messages[1].text.contains(QStringLiteral("missing.jpg")));
  // The missing name comes last and opens no window, so the active document is still blue, 6
  // pixels wide.
  frmPaint* last = main->activeDocument();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->model().Buffer.ScaleWidth(), 6);
  EXPECT_EQ(last->model().Buffer.Point(0, 0), RGB(0, 0, 255));
}

// A name relative to the folder the program starts in opens that file, and
// the document keeps its full path so Save finds the way back.
TEST_F(CommandLine, RelativeNamesAreTakenFromTheStartingFolder) {
  picture(QStringLiteral("here.bmp"), 2, qRgb(0, 255, 0));
  const QString started = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  openPicturesNamed(*main, {QStringLiteral("here.bmp")});
  // The current folder belongs to the whole process, so it is put back before the checks.
  QDir::setCurrent(started);

  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(openTitles(), QStringList({QDir(folder.path()).absoluteFilePath("here.bmp")}));
}

}  // namespace
}  // namespace pm::test
