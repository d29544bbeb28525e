#include <QAction>
#include <QApplication>
#include <QTest>
#include <functional>

#include "image/frmSize.h"
#include "platform/Raster.h"
#include "shell/files/frmNew.h"
#include "shell/view/CanvasView.h"
#include "shell/window/frmAbout.h"
#include "support/MainWindowFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// Keys typed as the window system delivers them: to the widget that has the
// keyboard focus, through the shortcut handling. Nothing at all while no
// widget has it, as when the focus has gone nowhere.
bool typeWhereTheFocusIs(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  QTest::keyClick(focus, key, modifiers);
  return true;
}

class DocumentKeys : public MainWindowTest {
 protected:
  // The keys go to the document: letters choose tools, and a Control
  // shortcut acts on the image (Ctrl+I inverts it).
  void expectKeysReachTheDocument(frmPaint* doc) {
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), main.get());
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && doc->isAncestorOf(focus)) << "the focus is not in the document";
    EXPECT_TRUE(typeWhereTheFocusIs(Qt::Key_P));
    EXPECT_EQ(main->state().CurrentTool, kPenTool);
    const Colour before = GetPixel(doc->model().Buffer, 0, 0);
    EXPECT_TRUE(typeWhereTheFocusIs(Qt::Key_I, Qt::ControlModifier));
    EXPECT_EQ(GetPixel(doc->model().Buffer, 0, 0), before ^ 0xffffff);
  }
};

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

// The crop question answered with Return, then Ctrl+Z: the undo acts at once.
TEST_F(DocumentKeys, UndoActsRightAfterTheCropQuestion) {
  dialogs.whileShown = [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); };
  frmPaint* doc = newImage(10, 10);
  SetPixelV(doc->model().Buffer, 0, 0, kBlack);
  main->SelectTool(kCropTool);
  dialogs.answers = {MsgAnswer::Yes};
  doc->PaintArea_MouseDown(Qt::LeftButton, 3, 3);
  doc->PaintArea_MouseMove(Qt::LeftButton, 8, 8);
  doc->PaintArea_MouseUp(Qt::LeftButton, 8, 8);
  ASSERT_LT(doc->model().Buffer.ScaleWidth(), 10) << "cropped";
  ASSERT_EQ(GetPixel(doc->model().Buffer, 0, 0), kWhite);
  QApplication::processEvents();

  EXPECT_TRUE(typeWhereTheFocusIs(Qt::Key_Z, Qt::ControlModifier));
  EXPECT_EQ(GetPixel(doc->model().Buffer, 0, 0), kBlack) << "the undo copy's corner is back";
}

// Whatever dialog or message box it was, the keys reach the document as soon
// as it is gone, without a click.
TEST_F(DocumentKeys, KeysReachTheDocumentAsSoonAsADialogCloses) {
  struct Case {
    const char* name;
    std::function<void()> openAndLeave;
  };
  frmPaint* doc = nullptr;
  dialogs.whileShown = [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); };
  const Case cases[] = {
      {"the crop question",
       [&] {
         main->SelectTool(kCropTool);
         dialogs.answers = {MsgAnswer::No};
         doc->PaintArea_MouseDown(Qt::LeftButton, 2, 2);
         doc->PaintArea_MouseMove(Qt::LeftButton, 6, 6);
         doc->PaintArea_MouseUp(Qt::LeftButton, 6, 6);
       }},
      {"Guardar como", [&] { QTest::keyClick(doc->PaintArea, Qt::Key_D, Qt::ControlModifier); }},
      {"Abrir", [&] { QTest::keyClick(doc->PaintArea, Qt::Key_O, Qt::ControlModifier); }},
      {"Imagen y Tamaño",
       [&] {
         main->ImageSize->trigger();
         QTest::keyClick(main->imageSizeDialog()->focusWidget(), Qt::Key_Escape);
       }},
      {"Acerca de",
       [&] {
         main->AboutMorvaneItem->trigger();
         QTest::keyClick(main->aboutBox(), Qt::Key_Escape);
       }},
  };
  doc = newImage(10, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QApplication::setActiveWindow(main.get());
    doc->PaintArea->setFocus();
    main->SelectTool(kCursorTool);
    c.openAndLeave();
    ASSERT_TRUE(main->isEnabled());
    expectKeysReachTheDocument(doc);
  }
}

}  // namespace
}  // namespace pm::test
