#include <QApplication>
#include <QTest>

#include "shell/CanvasView.h"
#include "shell/frmNew.h"
#include "support/MainWindowFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

using DocumentKeys = MainWindowTest;

// A Control shortcut that opens a dialog: the shortcut's keys come up in the
// dialog, where the document never sees them. Letters typed in the document
// afterwards choose their tools all the same.
TEST_F(DocumentKeys, LettersChooseToolsAfterAControlShortcutOpenedADialog) {
  const Qt::Key shortcuts[] = {Qt::Key_D, Qt::Key_O, Qt::Key_N};  // save as, open, new image
  Qt::Key shortcut{};
  dialogs.whileShown = [&shortcut](QWidget& dialog) {
    QTest::keyRelease(&dialog, shortcut, Qt::ControlModifier);
  };
  frmPaint* doc = newImage(10, 10);
  QWidget* canvas = doc->PaintArea;
  for (const Qt::Key key : shortcuts) {
    SCOPED_TRACE(QKeySequence(Qt::ControlModifier | key).toString().toStdString());
    shortcut = key;
    main->SelectTool(kCursorTool);
    QTest::keyPress(canvas, key, Qt::ControlModifier);
    if (frmNew* dialog = main->newImageDialog(); dialog && dialog->isVisible()) {
      QTest::keyRelease(dialog, key, Qt::ControlModifier);
      QTest::keyClick(dialog, Qt::Key_Escape);
    }
    ASSERT_TRUE(main->isEnabled());

    QTest::keyClick(canvas, Qt::Key_P);
    EXPECT_EQ(main->state().CurrentTool, kPenTool);
    // Control held as a letter comes still keeps it from the tools.
    QTest::keyClick(canvas, Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(main->state().CurrentTool, kPenTool);
  }
}

}  // namespace
}  // namespace pm::test
