/*
 * Brings pictures into the program by dropping them, from the list of recent pictures and by
 * command line arguments. The window tests write small files to a temporary folder, hand them to
 * the drop or opening functions, and then compare the open windows, the messages recorded and the
 * recent list. That list is shared by opening, saving and the File menu's submenu, so it is
 * emptied before each of these tests. The last test needs no window: it runs a table of arguments
 * through the option parser.
 */
#include <QApplication>
#include <QBuffer>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "platform/Raster.h"
#include "shell/files/DocumentFiles.h"
#include "shell/files/PictureDrops.h"
#include "shell/files/ProgramOptions.h"
#include "shell/files/RecentPictures.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

class DesktopHabits : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    // The tests compare the recent list as a whole, so entries from before would make them fail.
    for (const QString& path : recentPictures()) forgetRecentPicture(path);
  }

  QString picture(const QString& name, int width, QRgb colour) {
    QImage image(width, 3, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder.filePath(name);
    // No format is named, so Qt takes it from the file's extension: the same helper writes PNG,
    // JPEG and BMP.
    EXPECT_TRUE(image.save(path));
    return path;
  }

  QStringList openTitles() {
    QStringList titles;
    for (QMdiSubWindow* sub : main->workspace()->subWindowList())
      titles << static_cast<frmPaint*>(sub->widget())->model().Tag;
    return titles;
  }

  // The submenu is found by its object name, and the tests raise the File menu's aboutToShow
  // before they read it.
  QMenu* recentMenu() { return main->findChild<QMenu*>(QStringLiteral("RecentPictures")); }

  QTemporaryDir folder;
};

TEST_F(DesktopHabits, DroppedFilesOpenEachInItsOwnWindowAndANonPictureIsOnlyReported) {
  const QString red = picture(QStringLiteral("red.png"), 4, qRgb(255, 0, 0));
  const QString notes = folder.filePath(QStringLiteral("notes.txt"));
  QFile text(notes);
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("shopping list");
  text.close();
  const QString blue = picture(QStringLiteral("blue.jpg"), 6, qRgb(0, 0, 255));

  QMimeData data;
  // Four kinds of result in one drop: red and blue open in the order given, the text file is
  // reported, and the web address gives neither a window nor a message.
  data.setUrls({QUrl::fromLocalFile(red), QUrl::fromLocalFile(notes), QUrl::fromLocalFile(blue),
                QUrl(QStringLiteral("https://example.org/remote.png"))});
  // One usable picture among other things is enough for the drop to be accepted.
  ASSERT_TRUE(acceptsPictureDrop(data));
  dropPictures(*main, data);
  EXPECT_EQ(openTitles(), (QStringList{red, blue}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(notes));
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Cannot open the picture"));
}

// A picture dragged from a web page comes as image data: it opens as a new,
// unsaved image with its pixels.
TEST_F(DesktopHabits, DroppedImageDataOpensAsANewImage) {
  QImage image(5, 2, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  // A single pixel of another colour in the far corner shows that the pixels arrive in their
  // places, which a plain fill would not.
  image.setPixel(4, 1, qRgb(1, 2, 3));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(image.save(&buffer, "PNG"));
  QMimeData data;
  data.setData(QStringLiteral("image/png"), png);
  // The drop carries a web address beside the data, as a browser's does. The image data is what
  // opens, and the address causes no message.
  data.setUrls({QUrl(QStringLiteral("https://example.org/picture.png"))});
  ASSERT_TRUE(acceptsPictureDrop(data));
  dropPictures(*main, data);
  frmPaint* doc = main->activeDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(doc->model().Buffer.image().size(), QSize(5, 2));
  EXPECT_EQ(GetPixel(doc->model().Buffer, 4, 1), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(doc->model().Buffer, 0, 0), RGB(10, 200, 30));
  EXPECT_TRUE(doc->model().Buffer.Tag.isEmpty());
  // The picture is in no file: closing it asks first.
  EXPECT_TRUE(doc->model().Dirty);
  EXPECT_TRUE(closingAsksFirst());

  QMimeData words;
  // Plain text alone is neither a file nor an image, so it is refused.
  words.setText(QStringLiteral("just words"));
  EXPECT_FALSE(acceptsPictureDrop(words));
}

// The drop reaches the main window as the window system delivers it; the
// pictures open once the drop event has returned.
TEST_F(DesktopHabits, MainWindowTakesADropOfFiles) {
  const QString red = picture(QStringLiteral("red.bmp"), 4, qRgb(255, 0, 0));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(red)});
  EXPECT_TRUE(main->acceptDrops());
  // Both events are sent in the order a real drag gives them: a window that does not accept the
  // entering drag would never be offered the drop.
  QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(300, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(main.get(), &drop);
  EXPECT_TRUE(drop.isAccepted());
  // Opening is put off until after the drop event, so without this the list of windows would still
  // be empty.
  QApplication::processEvents();
  EXPECT_EQ(openTitles(), QStringList{red});
}

// Opened and saved pictures go first, at most ten, each once; the File
// menu's submenu lists them and opens one.
TEST_F(DesktopHabits, RecentPicturesListsTheLastTenOpenedOrSaved) {
  QStringList made;
  for (int i = 0; i < 11; ++i)
    made << picture(QStringLiteral("p%1.bmp").arg(i), i + 1, qRgb(i, 0, 0));
  for (const QString& path : made) ASSERT_NE(openPictureDocument(*main, path), nullptr);
  // Eleven openings have already pushed made[0] off the list. Opening made[3] again moves it to
  // the front instead of adding it twice, so ten different paths remain, with made[2] right after
  // made[4].
  ASSERT_NE(openPictureDocument(*main, made[3]), nullptr);
  QStringList expected{made[3], made[10], made[9], made[8], made[7],
                       made[6], made[5],  made[4], made[2], made[1]};
  EXPECT_EQ(recentPictures(), expected);

  frmPaint* doc = main->activeDocument();
  const QString saved = folder.filePath(QStringLiteral("saved.bmp"));
  // Saving under a new name counts as use: the new path goes first, and the size stays at ten
  // because the oldest entry, made[1], drops out.
  ASSERT_TRUE(saveDocumentAs(*doc, saved));
  EXPECT_EQ(recentPictures().first(), saved);
  EXPECT_EQ(recentPictures().size(), kRecentPictureCount);

  // No menu is really opened in the test, so the signal is raised by hand before the submenu is
  // read.
  emit main->File->aboutToShow();
  QMenu* menu = recentMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), QStringLiteral("Abrir &reciente"));
  ASSERT_EQ(menu->actions().size(), kRecentPictureCount);
  // The ampersand makes the digit the entry's access key.
  EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("&1 ") + saved);
  const qsizetype before = openTitles().size();
  // The saved file is entry 0, so entry 1 is made[3]. A window with that picture is still open
  // from the loop above, yet another one is added, and it is last because Qt lists windows in
  // order of creation.
  menu->actions()[1]->trigger();
  EXPECT_EQ(openTitles().size(), before + 1);
  EXPECT_EQ(openTitles().last(), made[3]);
}

// A listed picture that is gone gets the usual message and leaves the list;
// one that is there but cannot be read stays.
TEST_F(DesktopHabits, RecentPictureThatNoLongerExistsLeavesTheList) {
  const QString gone = picture(QStringLiteral("gone.bmp"), 2, qRgb(1, 1, 1));
  const QString spoilt = picture(QStringLiteral("spoilt.bmp"), 2, qRgb(2, 2, 2));
  ASSERT_NE(openPictureDocument(*main, gone), nullptr);
  ASSERT_NE(openPictureDocument(*main, spoilt), nullptr);
  // Both pictures were sound when they entered the list. Now one is deleted and the other
  // overwritten, so the two failures differ only in whether the file still exists.
  ASSERT_TRUE(QFile::remove(gone));
  QFile file(spoilt);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("BM broken");
  file.close();

  openRecentPicture(*main, gone);
  openRecentPicture(*main, spoilt);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_TRUE(dialogs.messages[0].text.contains(gone));
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("Cannot open the picture"));
  // Both attempts gave a message, but only the path without a file was dropped.
  EXPECT_EQ(recentPictures(), QStringList{spoilt});

  // With the remaining entry forgotten the list is empty, and the submenu has to be disabled the
  // next time the File menu is about to show.
  for (const QString& path : recentPictures()) forgetRecentPicture(path);
  emit main->File->aboutToShow();
  EXPECT_FALSE(recentMenu()->menuAction()->isEnabled());
}

TEST(ProgramOptions, HelpVersionPicturesAndMistakes) {
  struct Case {
    QStringList arguments;
    bool exits;
    int exitCode;
    // Only the beginning of the text is compared, so the help and version texts can change further
    // on without touching the table.
    const char* textStart;
    QStringList pictures;
    // -1 is what the parser reports when no delay was given, which is why the rows without the
    // option leave it out.
    int recoveryDelayMs = -1;
  };
  // Asking for help or the version wins over a mistake: --bogus alone exits with 2, but with
  // --version after it the exit code is 0. After a bare "--" everything is a picture name, even
  // "--help". A delay must be a number that is not negative, so "soon" and -1 are both refused.
  const Case cases[] = {
      {{QStringLiteral("a.bmp"), QStringLiteral("b.png")},
       false,
       0,
       "",
       {QStringLiteral("a.bmp"), QStringLiteral("b.png")}},
      {{QStringLiteral("a.bmp"), QStringLiteral("--help")}, true, 0, "Usage: paint-morvane", {}},
      {{QStringLiteral("-h")}, true, 0, "Usage: paint-morvane", {}},
      {{QStringLiteral("--bogus"), QStringLiteral("--version")}, true, 0, "Paint Morvane ", {}},
      {{QStringLiteral("--bogus")}, true, 2, "paint-morvane: unknown option \"--bogus\"", {}},
      {{QStringLiteral("--"), QStringLiteral("--help"), QStringLiteral("-")},
       false,
       0,
       "",
       {QStringLiteral("--help"), QStringLiteral("-")}},
      {{QStringLiteral("--recovery-delay=250"), QStringLiteral("a.bmp")},
       false,
       0,
       "",
       {QStringLiteral("a.bmp")},
       250},
      {{QStringLiteral("--recovery-delay=soon")}, true, 2, "paint-morvane: \"--recovery-delay", {}},
      {{QStringLiteral("--recovery-delay=-1")}, true, 2, "paint-morvane: \"--recovery-delay", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
    const ProgramOptions options = parseProgramOptions(c.arguments);
    EXPECT_EQ(options.exits, c.exits);
    EXPECT_EQ(options.exitCode, c.exitCode);
    const QString start = QString::fromLatin1(c.textStart);
    EXPECT_EQ(options.text.left(start.size()), start);
    EXPECT_EQ(options.pictures, c.pictures);
    EXPECT_EQ(options.recoveryDelayMs, c.recoveryDelayMs);
    // The separate quick check has to agree with the full parser: it is true exactly for the rows
    // that exit with code 0.
    EXPECT_EQ(asksForHelpOrVersion(c.arguments), c.exits && c.exitCode == 0);
  }
}

}  // namespace
}  // namespace pm::test
