#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <ctime>
#include <vector>

#include "document/FloatingSelection.h"
#include "platform/PictureFiles.h"
#include "shell/files/FilterHook.h"
#include "support/CanvasFixture.h"
#include "support/OrdinaryUserFileAccess.h"

namespace pm::test {
namespace {

class WindowMenu : public CanvasTest {
 protected:
  // The round trip's folder is made in a temporary folder of the test's own.
  void SetUp() override {
    CanvasTest::SetUp();
    ASSERT_TRUE(temporaryRoot.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporaryRoot.path()));
  }
  void TearDown() override {
    if (savedTmpdir.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", savedTmpdir);
    CanvasTest::TearDown();
  }

  void openPattern() {
    open(5, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        SetPixelV(doc->model().Buffer, x, y, RGB(50 * x, 60 * y, 7 * x + y));
  }
  static std::vector<Colour> colours(const Surface& s) {
    std::vector<Colour> all;
    for (int y = 0; y < s.ScaleHeight(); ++y)
      for (int x = 0; x < s.ScaleWidth(); ++x) all.push_back(GetPixel(s, x, y));
    return all;
  }
  bool temporaryRootIsEmpty() const {
    return QDir(temporaryRoot.path())
        .isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  QRect workspaceArea() const { return main->workspace()->viewport()->rect(); }

  QByteArray savedTmpdir = qgetenv("TMPDIR");
  QTemporaryDir temporaryRoot;
};

// The window starts half outside the workspace, so the workspace shows
// scroll bars until the tiling brings it back inside: the tiled window fills
// the whole workspace, not the part the scroll bars left.
TEST_F(WindowMenu, TilingOneWindowFillsTheWorkspace) {
  open(5, 5);
  QMdiSubWindow* window = main->workspace()->currentSubWindow();
  for (QAction* item : {main->ArrHorizontal, main->ArrVertival}) {
    window->setGeometry(workspaceArea().width() - 20, workspaceArea().height() - 20, 300, 200);
    QApplication::processEvents();
    item->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window->geometry(), workspaceArea()) << item->text().toStdString();
    EXPECT_EQ(workspaceArea().size(), main->workspace()->contentsRect().size());
  }
}

TEST_F(WindowMenu, TilingSharesTheWorkspaceAmongThreeWindows) {
  for (int i = 0; i < 3; ++i) open(5, 5);
  const QList<QMdiSubWindow*> windows = main->workspace()->subWindowList();
  main->ArrVertival->trigger();
  QApplication::processEvents();
  const QRect area = workspaceArea();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(windows[i]->y(), area.top());
    EXPECT_EQ(windows[i]->height(), area.height());
    EXPECT_EQ(windows[i]->x(), area.left() + i * (area.width() / 3));
  }
  EXPECT_EQ(windows[2]->geometry().right(), area.right());
  main->ArrHorizontal->trigger();
  QApplication::processEvents();
  EXPECT_EQ(workspaceArea(), area);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(windows[i]->x(), area.left());
    EXPECT_EQ(windows[i]->width(), area.width());
    EXPECT_EQ(windows[i]->y(), area.top() + i * (area.height() / 3));
  }
  EXPECT_EQ(windows[2]->geometry().bottom(), area.bottom());
}

// The filter round trip gives the pixels back as they went and leaves no
// exchange file or folder, in the temporary folder or beside the program; a
// floating selection keeps its pixels and shows them in the image at its
// place.
TEST_F(WindowMenu, CascadeLeavesThePixelsAndNoExchangeFile) {
  for (bool floating : {false, true}) {
    SCOPED_TRACE(floating ? "selection" : "image");
    openPattern();
    if (floating) {
      ASSERT_TRUE(liftSelection(doc->model(), QRectF(1, 1, 3, 2), doc->backgroundColour()));
      doc->model().BufferSelected.setBackColor(RGB(9, 8, 7));
      doc->model().RefreshView(doc->model().Buffer);
    }
    doc->model().beginHistory(QStringLiteral("Abrir"));
    const std::vector<Colour> image = colours(doc->model().Buffer);
    const std::vector<Colour> selection = colours(doc->model().BufferSelected);
    main->Cascade->trigger();
    EXPECT_EQ(colours(doc->model().BufferSelected), selection);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 5; ++x)
        EXPECT_EQ(GetPixel(doc->model().Buffer, x, y),
                  floating && QRect(1, 1, 3, 2).contains(x, y) ? RGB(9, 8, 7) : image[y * 5 + x])
            << x << ", " << y;
    EXPECT_TRUE(temporaryRootIsEmpty());
    EXPECT_FALSE(QDir(QCoreApplication::applicationDirPath()).exists(QStringLiteral("temp")));
    EXPECT_TRUE(main->isEnabled());
    EXPECT_FALSE(doc->model().Dirty);
  }
}

TEST_F(WindowMenu, CascadeWithNoDocumentDoesNothing) {
  main->Cascade->trigger();
  main->ArrHorizontal->trigger();
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(temporaryRootIsEmpty());
}

// With no temporary folder that may be written, the round trip is skipped
// and nothing is lost.
TEST_F(WindowMenu, CascadeWithoutAWritableTemporaryFolderKeepsThePixels) {
  const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                        QFile::ReadOther | QFile::ExeOther;
  openPattern();
  const std::vector<Colour> image = colours(doc->model().Buffer);
  QFile::setPermissions(temporaryRoot.path(), readOnly);
  {
    OrdinaryUserFileAccess asUser;
    main->Cascade->trigger();
  }
  QFile::setPermissions(temporaryRoot.path(), readOnly | QFile::WriteOwner);
  EXPECT_EQ(colours(doc->model().Buffer), image);
  EXPECT_TRUE(main->isEnabled());
  EXPECT_TRUE(temporaryRootIsEmpty());
}

TEST_F(WindowMenu, OnlyAPictureOfTheSameSizeIsTakenBack) {
  openPattern();
  const std::vector<Colour> image = colours(doc->model().Buffer);
  const QString path =
      QDir(temporaryRoot.path()).filePath(QString::fromLatin1(kFilterExchangeName));
  QImage other(5, 4, QImage::Format_RGB32);
  other.fill(qRgb(1, 2, 3));
  struct Case {
    const char* name;
    QImage picture;  // written as a bitmap, when given
    QByteArray bytes;
  };
  const Case refused[] = {
      {"missing", {}, {}},
      {"other size", other.copy(0, 0, 4, 4), {}},
      {"damaged", {}, QByteArray("BM\x36\x00\x00\x00garbage", 13)},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    QFile::remove(path);
    if (!c.picture.isNull()) {
      ASSERT_EQ(writeBitmap(c.picture, path), QString());
    }
    if (!c.bytes.isEmpty()) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.bytes);
    }
    takeBackFilterResult(doc->model().Buffer, path);
    EXPECT_EQ(colours(doc->model().Buffer), image);
  }
  ASSERT_EQ(writeBitmap(other, path), QString());
  takeBackFilterResult(doc->model().Buffer, path);
  EXPECT_EQ(colours(doc->model().Buffer), std::vector<Colour>(20, RGB(1, 2, 3)));
  EXPECT_EQ(doc->model().Buffer.Width(), 7);
}

TEST(WaitForProcess, ReturnsTheExitCodeOfAChildAndZeroForAnyOtherProcess) {
  EXPECT_EQ(WaitForProcess(0), 0);
  EXPECT_EQ(WaitForProcess(1), 0);
  const pid_t child = fork();
  if (child == 0) _exit(3);
  ASSERT_GT(child, 0);
  EXPECT_EQ(WaitForProcess(child), 3);
}

// The wait sleeps until the child ends: it takes next to no processor time
// (a wait that spins burns all it is given), and the program's events,
// repaints among them, still run meanwhile.
TEST(WaitForProcess, SleepsUntilTheChildEndsWhileEventsStillRun) {
  const pid_t child = fork();
  if (child == 0) {
    usleep(400'000);
    _exit(5);
  }
  ASSERT_GT(child, 0);
  bool eventRan = false;
  QTimer::singleShot(50, [&eventRan] { eventRan = true; });
  timespec before{}, after{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
  EXPECT_EQ(WaitForProcess(child), 5);
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
  const double cpuMs =
      (after.tv_sec - before.tv_sec) * 1e3 + (after.tv_nsec - before.tv_nsec) / 1e6;
  EXPECT_LT(cpuMs, 40) << "processor time spent waiting";
  EXPECT_TRUE(eventRan);

  // A child killed by a signal reports 128 + the signal.
  const pid_t killed = fork();
  if (killed == 0) {
    pause();
    _exit(0);
  }
  ASSERT_GT(killed, 0);
  QTimer::singleShot(20, [killed] { kill(killed, SIGTERM); });
  EXPECT_EQ(WaitForProcess(killed), 128 + SIGTERM);
}

}  // namespace
}  // namespace pm::test
