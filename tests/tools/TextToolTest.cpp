#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextBox.h"
#include "shell/view/TextSurfaces.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kGreen = RGB(0, 160, 0);

class TextTool : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kTextTool);
  }

  TextBox& box() { return *doc->TextInput; }
  HandDrawnButton& action(int i) { return *main->controls()->CmdButton[i]; }

  // Keys as the window system delivers them to the widget with the focus,
  // shortcut handling included.
  void type(const QString& keys) {
    for (QChar c : keys) {
      if (c == QLatin1Char('\n'))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      else
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
  }
  void chord(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  void apply(Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&action(0), button, {}, QPoint(5, 5));
  }

  // The image as printing the lines by hand at (x0, y0) makes it, one line
  // height apart.
  Surface printed(std::initializer_list<QString> lines, double x0, double y0) {
    Surface expected(FrameKind::None, doc->model().Buffer.ScaleWidth(),
                     doc->model().Buffer.ScaleHeight(), kWhite);
    expected.font = doc->model().Buffer.font;
    expected.ForeColor = doc->model().Buffer.ForeColor;
    expected.CurrentY = y0;
    for (const QString& line : lines) {
      expected.CurrentX = x0;
      expected.Print(line);
    }
    return expected;
  }
};

// Enter and Shift+Enter both break the line.
TEST_F(TextTool, LinesBrokenByEnterStartInTheClickedColumn) {
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    open(60, 50);
    click(10.5, 5.5);  // image pixel (10, 5)
    ASSERT_EQ(QApplication::focusWidget(), &box());
    type(QStringLiteral("ab"));
    chord(Qt::Key_Return, modifiers);
    type(QStringLiteral("c"));
    EXPECT_EQ(box().text(), QStringLiteral("ab\r\nc"));
    apply();
    EXPECT_EQ(pixels(doc->model().Buffer), pixels(printed({"ab", "c"}, 10, 5)));
    EXPECT_NE(pixels(doc->model().Buffer), pixels(printed({"abc"}, 10, 5)));
    EXPECT_TRUE(box().isHidden());
    EXPECT_EQ(doc->lblTextSize->text(), QStringLiteral("M"));
  }
}

// Only CR LF ends a line; a CR or an LF on its own stays inside it.
TEST_F(TextTool, OnlyCrLfSplitsLines) {
  struct Case {
    QString text;
    bool twoLines;
  } cases[] = {{"ab\r\ncd", true}, {"ab\ncd", false}, {"ab\rcd", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    open(60, 50);
    click(2.5, 2.5);
    box().setText(c.text);
    EXPECT_EQ(box().text(), c.text);
    apply();
    const int lineHeight = static_cast<int>(printed({"x"}, 0, 0).CurrentY);
    const Surface& image = doc->model().Buffer;
    const int secondLineTop = 2 + lineHeight;
    EXPECT_GT(inked(image), 0);
    bool inkBelow = false;
    for (int y = secondLineTop; y < image.ScaleHeight(); ++y)
      for (int x = 0; x < image.ScaleWidth(); ++x) inkBelow |= GetPixel(image, x, y) != kWhite;
    EXPECT_EQ(inkBelow, c.twoLines);
  }
}

TEST_F(TextTool, AnEmptyApplyPrintsNothingAndHidesTheBox) {
  open(20, 20);
  click(3.5, 3.5);
  ASSERT_FALSE(box().isHidden());
  apply();
  EXPECT_EQ(inked(doc->model().Buffer), 0);
  EXPECT_TRUE(box().isHidden());
  apply();  // with the box hidden nothing happens
  EXPECT_EQ(inked(doc->model().Buffer), 0);
}

// The box shows the text at the zoom, in the colours of the chips; the image
// gets the selector's size at the clicked pixel, in the foreground colour
// alone.
TEST_F(TextTool, AtTwoHundredPercentTheBoxIsZoomedButTheTextIsNot) {
  open(60, 50);
  main->SelColor[0]->setBackColor(kRed);
  main->SelColor[1]->setBackColor(kGreen);
  click(10.5, 5.5);
  const int actualPixels = box().font().pixelSize();
  EXPECT_EQ(actualPixels, textPixelSize(main->state().SelectorValue[7].Value));
  box().hide();
  doc->changeZoom(true, 0, 0);
  click(2 * 10 + 1, 2 * 5 + 1);  // image pixel (10, 5)
  EXPECT_EQ(box().font().pixelSize(), 2 * actualPixels);
  EXPECT_EQ(box().pos(), QPoint(1 + 20, 1 + 10));  // canvas pixels start inside the frame
  EXPECT_EQ(box().palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(box().palette().color(QPalette::Base), QColor(0, 160, 0));
  type(QStringLiteral("Tg"));
  apply();
  EXPECT_EQ(pixels(doc->model().Buffer), pixels(printed({"Tg"}, 10, 5)));
  for (int y = 0; y < doc->model().Buffer.ScaleHeight(); ++y)
    for (int x = 0; x < doc->model().Buffer.ScaleWidth(); ++x) {
      const Colour c = GetPixel(doc->model().Buffer, x, y);
      ASSERT_TRUE(c == kWhite || c == kRed) << x << ", " << y;
    }
}

TEST_F(TextTool, TheBoxGrowsWithEveryKeyAndNeverScrolls) {
  open(200, 200);
  click(4.5, 4.5);
  QSize last = box().size();
  type(QStringLiteral("W"));
  EXPECT_GT(box().width(), last.width());
  last = box().size();
  type(QStringLiteral("\n"));
  EXPECT_GT(box().height(), last.height());
  type(QStringLiteral("WWW\nW\n"));
  EXPECT_EQ(doc->lblTextSize->text(), QStringLiteral("W\nWWW\nW\nM"));
  // The label's width; its height too unless the box's own lines need more
  // (some fonts, such as the alphabetically first one here, lay lines out a
  // pixel taller in the box than in the label).
  EXPECT_EQ(box().width(), doc->lblTextSize->width());
  EXPECT_GE(box().height(), doc->lblTextSize->height());
  EXPECT_LE(box().height(), doc->lblTextSize->height() + 4);
  // The first line is still in view, and so is the caret's line.
  EXPECT_EQ(box().verticalScrollBar()->value(), 0);
  EXPECT_EQ(box().horizontalScrollBar()->value(), 0);
}

TEST_F(TextTool, AClickElsewhereMovesTheBoxWithItsText) {
  open(60, 50);
  click(4.5, 4.5);
  type(QStringLiteral("hi"));
  drag({{10.5, 10.5}, {20.5, 15.5}});
  EXPECT_EQ(box().pos(), QPoint(1 + 20, 1 + 15));
  EXPECT_EQ(box().text(), QStringLiteral("hi"));
  EXPECT_EQ(inked(doc->model().Buffer), 0);  // nothing reaches the image before Apply
}

TEST_F(TextTool, LettersGoToTheBoxNotToTheToolColumn) {
  open(60, 50);
  click(4.5, 4.5);
  type(QStringLiteral("CSPT"));
  EXPECT_EQ(main->state().CurrentTool, kTextTool);
  EXPECT_EQ(box().text(), QStringLiteral("CSPT"));
}

// Control held in the box counts for the document, and the editing keys edit
// the text, never the image.
TEST_F(TextTool, EditingKeysBelongToTheBox) {
  open(60, 50);
  int commands = 0;
  for (QAction* a :
       {main->Undo, main->Cut, main->Copy, main->Paste, main->SelectAll, main->ClearSelection})
    QObject::connect(a, &QAction::triggered, [&commands] { ++commands; });
  click(4.5, 4.5);
  QTest::keyPress(&box(), Qt::Key_Control);
  EXPECT_TRUE(doc->CtrlDown);
  QTest::keyRelease(&box(), Qt::Key_Control);
  EXPECT_FALSE(doc->CtrlDown);

  type(QStringLiteral("abc"));
  chord(Qt::Key_A);
  EXPECT_EQ(box().textCursor().selectedText(), QStringLiteral("abc"));
  chord(Qt::Key_C);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
  chord(Qt::Key_Delete, Qt::NoModifier);
  EXPECT_EQ(box().text(), QString());
  chord(Qt::Key_V);
  chord(Qt::Key_V);
  EXPECT_EQ(box().text(), QStringLiteral("abcabc"));
  chord(Qt::Key_A);
  chord(Qt::Key_X);
  EXPECT_EQ(box().text(), QString());
  chord(Qt::Key_Z);
  EXPECT_EQ(box().text(), QStringLiteral("abcabc"));
  EXPECT_EQ(commands, 0);
  EXPECT_FALSE(doc->model().SelectArea.Visible);
}

// The release applies with any mouse button and wherever the pointer went
// after the press on the button.
TEST_F(TextTool, ARightButtonReleaseAwayFromApplyStillApplies) {
  open(60, 50);
  click(4.5, 4.5);
  type(QStringLiteral("x"));
  QTest::mousePress(&action(0), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(action(0).look(), ButtonLook::Sunken);
  EXPECT_EQ(inked(doc->model().Buffer), 0);
  QTest::mouseRelease(&action(0), Qt::RightButton, {}, QPoint(-40, 80));
  EXPECT_EQ(action(0).look(), ButtonLook::Raised);
  EXPECT_GT(inked(doc->model().Buffer), 0);
  EXPECT_TRUE(box().isHidden());
}

// Cancel and a change of tool both drop the text; re-choosing the text tool
// keeps it.
TEST_F(TextTool, CancelAndOtherToolsDropThePendingText) {
  open(60, 50);
  for (const bool cancel : {true, false}) {
    click(4.5, 4.5);
    type(QStringLiteral("xy"));
    main->SelectTool(kTextTool);
    ASSERT_EQ(box().text(), QStringLiteral("xy"));
    if (cancel)
      QTest::mouseClick(&action(1), Qt::LeftButton, {}, QPoint(5, 5));
    else
      main->SelectTool(kPenTool);
    EXPECT_TRUE(box().isHidden());
    EXPECT_EQ(box().text(), QString());
    EXPECT_EQ(doc->lblTextSize->text(), QStringLiteral("M"));
    main->SelectTool(kTextTool);
  }
  EXPECT_EQ(inked(doc->model().Buffer), 0);
}

// However the text goes, the keys that edit text belong to the image again:
// Ctrl+Shift+Z steps forward to the stroke stepped back from, and Ctrl+Z
// undoes the text just applied.
TEST_F(TextTool, EditingKeysReachTheImageOnceTheBoxGoes) {
  struct Case {
    const char* name;
    std::function<void()> textGoes;
    Qt::KeyboardModifiers undoKeys;
    int inkedAfter;
  };
  const Case cases[] = {
      {"Cancel Text", [&] { QTest::mouseClick(&action(1), Qt::LeftButton, {}, QPoint(5, 5)); },
       Qt::ControlModifier | Qt::ShiftModifier, 6},
      {"another tool", [&] { main->SelectTool(kPenTool); }, Qt::ControlModifier | Qt::ShiftModifier,
       6},
      {"Apply Text", [&] { apply(); }, Qt::ControlModifier, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(20, 12);
    main->SelectTool(kPenTool);
    drag({{2.5, 1.5}, {7.5, 1.5}});
    doc->PaintArea->setFocus();
    chord(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(inked(doc->model().Buffer), 0) << "stepped back from the stroke";
    main->SelectTool(kTextTool);
    click(4.5, 4.5);
    type(QStringLiteral("Hm"));
    c.textGoes();
    ASSERT_TRUE(box().isHidden());
    chord(Qt::Key_Z, c.undoKeys);
    EXPECT_EQ(inked(doc->model().Buffer), c.inkedAfter);
    EXPECT_EQ(box().text(), QString()) << "nothing went into the hidden box";
  }
}

TEST_F(TextTool, UndoAfterApplyRestoresTheImageOfTheClick) {
  open(30, 20);
  // A floating selection, composed into the image: the click drops it.
  Surface& selection = doc->model().BufferSelected;
  selection.Move(3, 2, 5, 4);
  selection.setBackColor(kGreen);
  doc->model().SelectArea.Visible = true;
  RefreshView(doc->model(), doc->model().Buffer, 0, 0, doc->model().ZoomPercent);
  const std::string atClick = pixels(doc->model().Buffer);
  click(1.5, 1.5);
  EXPECT_FALSE(doc->model().SelectArea.Visible);
  type(QStringLiteral("Hm"));
  apply();
  ASSERT_NE(pixels(doc->model().Buffer), atClick);
  main->Undo->trigger();
  EXPECT_EQ(pixels(doc->model().Buffer), atClick);
}

}  // namespace
}  // namespace pm::test
