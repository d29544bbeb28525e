// The real program, in a real X server (Xvfb), driven by the window
// system's own input (xdotool): images drawn on, the program killed without
// warning, started again on the same state folder, the images recovered and
// saved, the pixels compared exactly. A second program started meanwhile
// leaves the first one's files alone, and a normal exit leaves nothing.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "support/XvfbScreen.h"

namespace pm::test {
namespace {

constexpr int kDelayMs = 300;

bool waitUntil(const std::function<bool()>& done, int ms = 15000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QThread::msleep(100);
  }
  return true;
}

class CrashRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool"})
      if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
        GTEST_SKIP() << tool << " is not installed (scripts/test.sh installs it)";
    ASSERT_TRUE(dir.isValid());
    screen = std::make_unique<XvfbScreen>(QSize(1600, 1200));
    ASSERT_TRUE(screen->ok()) << "Xvfb did not start";
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), screen->display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    // The windows are found by their Spanish titles, whatever the machine's
    // language.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("es"));
    // Killed programs leave what they hold; that is no leak of ours.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  }

  std::unique_ptr<QProcess> start(QStringList arguments) {
    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(env);
    program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    arguments.prepend(QStringLiteral("--recovery-delay=%1").arg(kDelayMs));
    program->start(QStringLiteral(PM_PROGRAM), arguments);
    EXPECT_TRUE(program->waitForStarted(10000));
    return program;
  }
  QStringList xdo(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.setProcessEnvironment(env);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(15000);
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }
  int windowsNamed(const QString& name) {
    return int(xdo({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), name})
                   .size());
  }
  void key(const QString& keys) {
    xdo({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
    QThread::msleep(400);
  }
  void click(int x, int y) {
    xdo({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
         QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
    QThread::msleep(300);
  }
  // A pen stroke along a screen row, through points between its ends.
  void drawRow(int x1, int x2, int y) {
    const auto at = [&](int x) {
      return QStringList{QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
                         QString::number(y)};
    };
    xdo(at(x1) << QStringLiteral("mousedown") << QStringLiteral("1"));
    for (int i = 1; i <= 6; ++i) xdo(at(x1 + (x2 - x1) * i / 6));
    xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(300);
  }

  QString root() const { return dir.filePath(QStringLiteral("state/paint-morvane/recovery")); }
  QStringList sessions() const {
    return QDir(root()).entryList({QStringLiteral("session-*")}, QDir::Dirs, QDir::Name);
  }
  QStringList recoveryFiles() const {
    QStringList files;
    for (const QString& session : sessions())
      for (const QString& name :
           QDir(root() + QLatin1Char('/') + session).entryList({QStringLiteral("*.pmrecovery")}))
        files << session + QLatin1Char('/') + name;
    return files;
  }

  QTemporaryDir dir;
  std::unique_ptr<XvfbScreen> screen;
  QProcessEnvironment env;
};

// A picture with no black in it, different at every pixel of a row.
QImage pattern() {
  QImage image(200, 150, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(50 + x % 200, 60 + y, 200));
  return image;
}

// The saved picture is the original with exactly one row of `length` black
// pixels: the stroke, wherever the window put it, and nothing else changed.
void expectOneStroke(const QString& file, const QImage& original, int length) {
  const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(saved.size(), original.size()) << file.toStdString();
  for (int y = 0; y < saved.height(); ++y)
    for (int x = 0; x < saved.width(); ++x) {
      if (saved.pixel(x, y) == original.pixel(x, y)) continue;
      QImage expected = original.copy();
      for (int i = 0; i < length && x + i < expected.width(); ++i)
        expected.setPixel(x + i, y, qRgb(0, 0, 0));
      EXPECT_TRUE(saved == expected)
          << "the stroke found at " << x << ", " << y << " is not the one drawn";
      return;
    }
  ADD_FAILURE() << "the stroke is not in " << file.toStdString();
}

TEST_F(CrashRecoveryTest, KilledProgramsImagesComeBackExactly) {
  const QString named = dir.filePath(QStringLiteral("named.bmp"));
  const QString unnamed = dir.filePath(QStringLiteral("unnamed.bmp"));
  const QImage original = pattern();
  ASSERT_TRUE(original.save(named, "BMP"));
  const auto mainWindows = [&] { return windowsNamed(QStringLiteral("^Paint - Morvane")); };

  // First program: a stroke on the named picture, one on a new image.
  std::unique_ptr<QProcess> first = start({named});
  ASSERT_TRUE(waitUntil([&] { return mainWindows() == 1; }));
  QThread::msleep(1000);
  click(120, 200);  // the grey beside the picture: the window takes the keys
  key(QStringLiteral("p"));
  drawRow(280, 400, 200);
  key(QStringLiteral("ctrl+n"));
  key(QStringLiteral("Return"));
  drawRow(200, 320, 450);
  ASSERT_TRUE(waitUntil([&] { return recoveryFiles().size() == 2; }))
      << recoveryFiles().join(QLatin1Char(' ')).toStdString();
  const QStringList firstFiles = recoveryFiles();

  // A second program meanwhile: the first one's files are not its own.
  std::unique_ptr<QProcess> second = start({});
  ASSERT_TRUE(waitUntil([&] { return mainWindows() == 2; }));
  QThread::msleep(1500);
  EXPECT_EQ(windowsNamed(QStringLiteral("Recuperar")), 0);
  EXPECT_EQ(recoveryFiles(), firstFiles);
  second->kill();
  second->waitForFinished(5000);

  // The crash.
  ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
  ASSERT_TRUE(first->waitForFinished(5000));
  EXPECT_EQ(recoveryFiles(), firstFiles);

  // The next start offers both; Return recovers them.
  std::unique_ptr<QProcess> third = start({});
  ASSERT_TRUE(waitUntil([&] { return windowsNamed(QStringLiteral("Recuperar")) == 1; }));
  QThread::msleep(500);
  key(QStringLiteral("Return"));
  // Safe in the new program's files, the old folder gone.
  ASSERT_TRUE(waitUntil([&] {
    const QStringList now = recoveryFiles();
    return now.size() == 2 && !now.contains(firstFiles[0]);
  }));
  EXPECT_EQ(sessions().size(), 1);

  // The new image (the newest, so the active one) asks for a name; the
  // named one is saved where it came from.
  key(QStringLiteral("ctrl+s"));
  ASSERT_TRUE(waitUntil([&] { return windowsNamed(QStringLiteral("^\\.\\.\\.$")) == 1; }));
  QThread::msleep(500);
  xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), unnamed});
  key(QStringLiteral("Return"));
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(unnamed); }));
  ASSERT_TRUE(waitUntil([&] { return recoveryFiles().size() == 1; }));
  click(330, 63);  // the named picture's title bar
  key(QStringLiteral("ctrl+s"));
  // Saved: no recovery file is left.
  ASSERT_TRUE(waitUntil([&] { return recoveryFiles().isEmpty(); }));

  // A normal exit leaves nothing behind.
  key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(third->waitForFinished(10000));
  EXPECT_EQ(third->exitStatus(), QProcess::NormalExit);
  EXPECT_TRUE(sessions().isEmpty()) << sessions().join(QLatin1Char(' ')).toStdString();

  expectOneStroke(named, original, 121);
  QImage white(400, 300, QImage::Format_RGB32);
  white.fill(qRgb(255, 255, 255));
  expectOneStroke(unnamed, white, 121);
}

}  // namespace
}  // namespace pm::test
