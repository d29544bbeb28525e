#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "shell/files/BackgroundSave.h"

// Every test program owns one QApplication, so widgets can be built headless
// (ctest sets QT_QPA_PLATFORM=offscreen). The user's config folder is a
// temporary one, so no test reads or writes the real home's settings,
// recent files or swatches, and the state folder is one of its own too.
int main(int argc, char** argv) {
  QTemporaryDir config;
  if (!config.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  // Nor its recovery files.
  QTemporaryDir state;
  if (!state.isValid()) return 1;
  qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
  QApplication app(argc, argv);
  // A save is waited for until its file is in place, however busy the
  // machine: only the tests of saving in the background let it go on.
  pm::setSaveQuietWaitMs(60'000);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
