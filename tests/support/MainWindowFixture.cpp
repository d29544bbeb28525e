/*
 * Builds a real main window for each test and drives it through its own dialogs and actions, with
 * events processed after each change so that the tests see the settled state.
 */
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include "shell/files/frmNew.h"

namespace pm::test {

void MainWindowTest::SetUp() {
  main = std::make_unique<frmMain>(dialogs);
  main->Load();
  main->show();
  main->activateWindow();
  QApplication::setActiveWindow(main.get());
  QApplication::processEvents();
}

void MainWindowTest::TearDown() {
  main.reset();
  QApplication::processEvents();
}

frmPaint* MainWindowTest::newImage(int width, int height, int background) {
  main->NewImage();
  frmNew* dialog = main->newImageDialog();
  dialog->txtWidth->setText(QString::number(width));
  dialog->txtHeight->setText(QString::number(height));
  dialog->Option1[background]->setChecked(true);
  dialog->Command1_Click(1);
  QApplication::processEvents();
  return main->activeDocument();
}

bool MainWindowTest::closingAsksFirst() {
  frmPaint* document = main->activeDocument();
  const std::size_t asked = dialogs.messages.size();
  // Replaces whatever answers were still queued, so the next message box gets Cancel. A second box
  // would find the queue empty, get Ok and push the count past asked + 1.
  dialogs.answers = {MsgAnswer::Cancel};
  main->Close->trigger();
  return dialogs.messages.size() == asked + 1 &&
         dialogs.messages.back().title == QStringLiteral("The image has been changed") &&
         main->activeDocument() == document;
}

}  // namespace pm::test
