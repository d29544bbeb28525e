#include <QLabel>
#include <QTest>
#include <string>

#include "options/HandDrawnButton.h"
#include "options/OptionsInput.h"
#include "options/frmControls.h"
#include "options/frmSelector.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextBox.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// "[" and "]" typed in the document, as real key events on its canvas.
class SizeKeys : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    open(20, 20);
  }
  void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(doc->PaintArea, key, modifiers);
  }
  SelectorRecord& value(int i) { return main->state().SelectorValue[i]; }
  std::string label(int i) { return main->lblSelector[i]->text().toStdString(); }
};

// Every tool with a size: the keys step it by whole pixels, Shift by ten
// (reported as the bracket with Shift, or as the brace some keyboards make
// of it), within the selector's range; the label follows at once.
TEST_F(SizeKeys, StepTheSizeOfEveryToolThatHasOne) {
  struct Tool {
    int tool;
    int selector;
  };
  const Tool tools[] = {{kPenTool, 4},       {kAirbrushTool, 2}, {kBrightenTool, 3},
                        {kRectangleTool, 5}, {kCircleTool, 6},   {kTextTool, 7},
                        {kBlurTool, 8},     {kEraserTool, 11}};
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double value;
  };
  const Step steps[] = {
      {Qt::Key_BracketRight, Qt::NoModifier, 6},      // 4.6 is shown as 5
      {Qt::Key_BracketRight, Qt::ShiftModifier, 16},  //
      {Qt::Key_BraceRight, Qt::ShiftModifier, 26},    //
      {Qt::Key_BracketLeft, Qt::NoModifier, 25},      //
      {Qt::Key_BraceLeft, Qt::ShiftModifier, 15},     //
      {Qt::Key_BracketLeft, Qt::ShiftModifier, 5},    //
      {Qt::Key_BracketLeft, Qt::ShiftModifier, 1},    // no smaller than the least
      {Qt::Key_BracketLeft, Qt::NoModifier, 1},       //
  };
  for (const Tool& t : tools) {
    SCOPED_TRACE(t.tool);
    main->SelectTool(t.tool);
    value(t.selector).Value = 4.6;
    for (const Step& s : steps) {
      SCOPED_TRACE(testing::Message() << s.key << " " << s.modifiers);
      type(s.key, s.modifiers);
      EXPECT_EQ(value(t.selector).Value, s.value);
      EXPECT_EQ(label(t.selector), std::to_string(static_cast<int>(s.value)) + " pixel ");
    }
    value(t.selector).Value = 95;
    type(Qt::Key_BraceRight, Qt::ShiftModifier);
    EXPECT_EQ(value(t.selector).Value, 100) << "no larger than the most";
  }
}

// A tool without a size takes nothing from the keys: the flood fill's
// tolerance is no size.
TEST_F(SizeKeys, LeaveEveryOptionAloneForAToolWithoutASize) {
  for (const int tool : {kFloodFillTool, kCursorTool, kGradientTool}) {
    SCOPED_TRACE(tool);
    main->SelectTool(tool);
    const auto before = main->state().SelectorValue;
    type(Qt::Key_BracketRight);
    type(Qt::Key_BraceLeft, Qt::ShiftModifier);
    for (int i = 0; i < static_cast<int>(before.size()); ++i)
      EXPECT_EQ(main->state().SelectorValue[i].Value, before[i].Value) << i;
  }
}

// With the selector open on the size, its thumb moves to the new value, as
// if dragged there.
TEST_F(SizeKeys, MoveTheOpenSelectorsThumb) {
  main->SelectTool(kBlurTool);
  clickOn(main->controls()->CmdDropDown[8]);
  frmSelector& selector = *main->selector();
  ASSERT_TRUE(selector.isVisible());
  type(Qt::Key_BracketRight, Qt::ShiftModifier);
  EXPECT_EQ(value(8).Value, 20);
  EXPECT_DOUBLE_EQ(selector.thumbLeft(), selector.trackLeft() + 19.0 / 99 * selector.travel());
}

// In the text tool's open box "[" is text; the box grows with the size the
// keys give while it is closed.
TEST_F(SizeKeys, AreTextInTheTextBox) {
  main->SelectTool(kTextTool);
  type(Qt::Key_BracketRight);
  EXPECT_EQ(value(7).Value, 11);
  click(5, 5);
  TextBox& box = *doc->TextInput;
  ASSERT_TRUE(box.isVisible());
  const int height = box.height();
  QTest::keyClick(&box, Qt::Key_BracketRight);
  EXPECT_EQ(box.toPlainText(), QStringLiteral("]"));
  EXPECT_EQ(value(7).Value, 11);
  EXPECT_EQ(box.height(), height);
}

}  // namespace
}  // namespace pm::test
