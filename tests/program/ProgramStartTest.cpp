// The real program, started as a user starts it: the names after "--" are
// its pictures and never Qt's options, and with no display to open it says
// which one in a line and ends, where Qt alone would abort.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace pm::test {
namespace {

class ProgramStart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    // A killed program leaves what it holds; that is no leak of ours.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
  }

  QString picture(const QString& name) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString path = dir.filePath(name);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }

  // Starts the program, waits until it has opened every one of `paths` (it
  // lists each in its recent pictures as it opens it) and ends it. False
  // when it had not within the time or had ended.
  bool opens(const QStringList& arguments, const QStringList& paths) {
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(PM_PROGRAM), arguments);
    EXPECT_TRUE(program.waitForStarted(10000));
    QFile recent(dir.filePath(QStringLiteral("config/paint-morvane/paint-morvane.conf")));
    QElapsedTimer clock;
    clock.start();
    bool all = false;
    while (!all && program.state() == QProcess::Running && clock.elapsed() < 20000) {
      QThread::msleep(100);
      QString text;
      if (recent.open(QIODevice::ReadOnly)) {
        text = QString::fromUtf8(recent.readAll());
        recent.close();
      }
      all = std::all_of(paths.begin(), paths.end(),
                        [&](const QString& p) { return text.contains(p); });
    }
    program.kill();
    program.waitForFinished(10000);
    errors = QString::fromLocal8Bit(program.readAllStandardError());
    return all;
  }

  QTemporaryDir dir;
  QProcessEnvironment env;
  QString errors;
};

// Each of these would change the program if Qt took it: a reversed layout,
// a style named "x.png".
TEST_F(ProgramStart, NamesAfterTheEndOfOptionsArePicturesNotQtOptions) {
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const QStringList names = {QStringLiteral("-reverse"), QStringLiteral("-style"),
                             QStringLiteral("x.png")};
  QStringList paths;
  for (const QString& name : names) paths << picture(name);
  EXPECT_TRUE(opens(QStringList{QStringLiteral("--")} + names, paths)) << errors.toStdString();
  EXPECT_FALSE(errors.contains(QStringLiteral("style"))) << errors.toStdString();
}

// A display number no X server serves here.
QString unservedDisplay() {
  for (int n = 900;; ++n)
    if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
        !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
      return QStringLiteral(":%1").arg(n);
}

// Qt is left to choose its platform, as on a desktop: it would take X11.
TEST_F(ProgramStart, WithNoDisplayItSaysWhichInOneLineAndEnds) {
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"})
    env.remove(QString::fromLatin1(name));
  const QString unserved = unservedDisplay();
  const struct {
    QString display;  // empty: DISPLAY unset
    QString named;
  } cases[] = {{QString(), QStringLiteral("DISPLAY is not set")},
               {unserved, QLatin1Char('"') + unserved + QLatin1Char('"')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named.toStdString());
    QProcessEnvironment caseEnv = env;
    if (!c.display.isEmpty()) caseEnv.insert(QStringLiteral("DISPLAY"), c.display);
    QProcess program;
    program.setProcessEnvironment(caseEnv);
    program.start(QStringLiteral(PM_PROGRAM), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].contains(c.named)) << lines[0].toStdString();
  }
}

// With an X server there, the program starts on it as before.
TEST_F(ProgramStart, WithADisplayThereItStarts) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
    GTEST_SKIP() << "Xvfb is not installed (scripts/test.sh installs it)";
  QProcess server;
  server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                        QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  ASSERT_TRUE(server.waitForReadyRead(15000)) << "Xvfb did not start";
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("DISPLAY"),
             QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed()));
  const QString path = picture(QStringLiteral("there.png"));
  EXPECT_TRUE(opens({path}, {path})) << errors.toStdString();
  server.terminate();
  server.waitForFinished(5000);
}

}  // namespace
}  // namespace pm::test
