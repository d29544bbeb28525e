#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "shell/view/frmPaint.h"
#include "shell/window/frmMain.h"
#include "support/ScriptedDialogs.h"

namespace pm::test {

// A fresh, loaded and shown main window per test, with scripted dialogs.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Creates a document through the new-image dialog, as the user does.
  frmPaint* newImage(int width = 400, int height = 300, int background = 0);
  // Closes the active document with Close, answering Cancel: whether that
  // asked about unsaved changes, and only that, and kept the document open.
  bool closingAsksFirst();

  ScriptedDialogs dialogs;
  std::unique_ptr<frmMain> main;
};

}  // namespace pm::test
