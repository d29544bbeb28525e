// The keys by their place on a Russian layout, in a real X server (Xvfb)
// with the layout set by setxkbmap: the P key chooses the pen and Control
// with the Z key undoes. The keys are pressed by keycode through XTest, so
// the X server and Qt turn them into Cyrillic letters as they would for a
// user (tests/layout/probe/LayoutKeysProbe.cpp).

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/XvfbScreen.h"

namespace pm::test {
namespace {

struct Finished {
  bool finished = false;
  int exitCode = -1;
  QString output;
};

Finished run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env,
             int ms) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  Finished result;
  result.finished = process.waitForFinished(ms);
  if (!result.finished) {
    process.kill();
    process.waitForFinished(5000);
  }
  result.exitCode = process.exitCode();
  result.output = QString::fromLocal8Bit(process.readAll());
  return result;
}

TEST(LayoutKeys, RussianLayoutPKeyChoosesThePenAndControlZUndoes) {
#ifndef PM_LAYOUT_PROBE
  GTEST_SKIP() << "built without the X11 and XTest headers (libxtst-dev)";
#else
  for (const char* tool : {"Xvfb", "setxkbmap"})
    if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
      GTEST_SKIP() << tool << " is not installed (scripts/test.sh installs it)";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  XvfbScreen screen(QSize(1280, 1024), /*keepState=*/true);
  ASSERT_TRUE(screen.ok()) << "Xvfb did not start";
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), screen.display());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
  // The X and font libraries keep what they load until the process ends;
  // the program's own memory is checked by the in-process tests.
  env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));

  const Finished layout = run(QStringLiteral("setxkbmap"), {QStringLiteral("ru")}, env, 20000);
  ASSERT_TRUE(layout.finished && layout.exitCode == 0)
      << "setxkbmap ru: " << layout.output.toStdString();

  const Finished probe = run(QStringLiteral(PM_LAYOUT_PROBE), {}, env, 60000);
  ASSERT_TRUE(probe.finished) << "the probe hung:\n" << probe.output.toStdString();
  if (probe.exitCode == 77) GTEST_SKIP() << probe.output.toStdString();
  EXPECT_EQ(probe.exitCode, 0) << probe.output.toStdString();
#endif
}

}  // namespace
}  // namespace pm::test
