/*
 * Drives the value pop-up through mouse and key events and checks what the user would see: where
 * it opens, which drop-down looks pressed, the caption and the stored value. The tests select a
 * tool first, then click one of its drop-downs, then drag the thumb or press keys on it. One index
 * ties together the drop-down button, its pressed flag, its caption and its stored record. In the
 * ranges worked out here, a thumb left edge of x stands for min + (x - 4) / 116 * (max - min), so
 * 4 is the minimum and 120 the maximum.
 */
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "options/HandDrawnButton.h"
#include "options/OptionsInput.h"
#include "options/frmControls.h"
#include "options/frmSelector.h"
#include "platform/SystemColours.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// These indices are shared by CmdDropDown, DropDownPressed, SelectorValue and lblSelector, so a
// button and its value must keep the same position in all four.
constexpr int kPenWidth = 4;
constexpr int kAirbrushPressure = 0;
constexpr int kAirbrushSize = 2;
constexpr int kTextSize = 7;

// The accessors look the widgets up through the main window at each call and hold no state, so
// they can be used before and after a tool change.
class ValueSelector : public CanvasTest {
 protected:
  frmControls& controls() { return *main->controls(); }
  frmSelector& selector() { return *main->selector(); }
  QWidget* thumb() { return selector().ScrollBlock; }
  void clickDropDown(int i) { clickOn(controls().CmdDropDown[i]); }
  // Returns a reference into the live state, so a test that wants to compare before and after must
  // copy Value first.
  const SelectorRecord& value(int i) { return main->state().SelectorValue[i]; }
  QString label(int i) { return main->lblSelector[i]->text(); }
  // Drags the thumb so that its left edge lands `pixels` right of the
  // track's left end.
  void dragThumbTo(int pixels) { dragBy(thumb(), 4, pixels + 4 - thumb()->x()); }
  ButtonLook look(int i) { return controls().CmdDropDown[i]->look(); }
};

TEST_F(ValueSelector, ADropDownOpensThePopUpUnderItWithTheThumbAtTheValue) {
  main->SelectTool(kAirbrushTool);
  EXPECT_FALSE(selector().isVisible());
  clickDropDown(kAirbrushPressure);
  EXPECT_TRUE(selector().isVisible());
  EXPECT_TRUE(controls().DropDownPressed[kAirbrushPressure]);
  EXPECT_EQ(look(kAirbrushPressure), ButtonLook::Sunken);
  // Right edge 16 pixels right of the drop-down's right edge within its bar.
  EXPECT_EQ(selector().geometry(), QRect(236 + 17 + 16 - 133, 28, 133, 29));
  // The expected x above works out at 236 + 17 + 16 - 133 = 136, which the test that moves the
  // pop-up between drop-downs expects again.
  EXPECT_EQ(selector().parentWidget(), main->centralWidget());
  EXPECT_EQ(thumb()->x(), 62);  // 50 % of the 116-pixel run, from 4
  EXPECT_TRUE(thumb()->hasFocus());
}

TEST_F(ValueSelector, NeverOpensLeftOfTheToolColumnsEdge) {
  main->SelectTool(kAirbrushTool);
  clickDropDown(kAirbrushSize);  // by the rule alone it would sit at x 16
  EXPECT_EQ(selector().pos(), QPoint(frmMain::kLeftBarWidth - 4, 28));
}

TEST_F(ValueSelector, ASecondClickClosesAnotherDropDownMovesIt) {
  main->SelectTool(kAirbrushTool);
  clickDropDown(kAirbrushSize);
  // The pop-up is still open for the size here, so one click has to release that button and press
  // this one without hiding the pop-up.
  clickDropDown(kAirbrushPressure);
  EXPECT_TRUE(selector().isVisible());
  EXPECT_EQ(selector().x(), 136);
  EXPECT_FALSE(controls().DropDownPressed[kAirbrushSize]);
  EXPECT_EQ(look(kAirbrushSize), ButtonLook::Raised);
  EXPECT_EQ(look(kAirbrushPressure), ButtonLook::Sunken);

  clickDropDown(kAirbrushPressure);
  EXPECT_FALSE(selector().isVisible());
  EXPECT_FALSE(controls().DropDownPressed[kAirbrushPressure]);
  EXPECT_EQ(look(kAirbrushPressure), ButtonLook::Raised);
}

TEST_F(ValueSelector, SelectingAToolClosesItAndReleasesItsDropDown) {
  main->SelectTool(kPenTool);
  clickDropDown(kPenWidth);
  // Selecting the tool that is already active counts too: the pop-up must close although the tool
  // does not change.
  main->SelectTool(kPenTool);
  EXPECT_FALSE(selector().isVisible());
  EXPECT_FALSE(controls().DropDownPressed[kPenWidth]);
  EXPECT_EQ(look(kPenWidth), ButtonLook::Raised);
}

// Whole-pixel thumb positions give the exact ends of each range.
TEST_F(ValueSelector, TheTrackEndsGiveExactlyMinAndMax) {
  struct Case {
    int tool, selector;
    double min;
    const char* minCaption;
  };
  // The two cases have different minimums, 0 and 1, so a formula that forgot to add the minimum
  // would fail on the second.
  for (const Case& c : {Case{kAirbrushTool, kAirbrushPressure, 0, "0 % "},
                        Case{kPenTool, kPenWidth, 1, "1 pixel "}}) {
    main->SelectTool(c.tool);
    clickDropDown(c.selector);
    // Far more than the 116 pixels of travel, so the thumb must be stopped at the end of its
    // track; the same goes for the drag to the right.
    dragBy(thumb(), 4, -500);
    EXPECT_EQ(thumb()->x(), 4);
    EXPECT_EQ(value(c.selector).Value, c.min);
    EXPECT_EQ(label(c.selector), QString::fromLatin1(c.minCaption));
    dragBy(thumb(), 4, 500);
    EXPECT_EQ(thumb()->x(), 120);
    EXPECT_EQ(value(c.selector).Value, 100);
    // Only the number and its space are compared, because the unit after them differs between the
    // two cases.
    EXPECT_EQ(label(c.selector).left(4), QStringLiteral("100 "));
  }
}

TEST_F(ValueSelector, TheLabelShowsTheRoundedValueAndTheValueStaysUnrounded) {
  main->SelectTool(kPenTool);
  clickDropDown(kPenWidth);
  dragThumbTo(10);
  EXPECT_DOUBLE_EQ(value(kPenWidth).Value, 10.0 / 116 * 99 + 1);  // 9.53...
  EXPECT_EQ(label(kPenWidth), QStringLiteral("10 pixel "));
  // The label follows the thumb during the drag, not only at the end.
  sendMouse(thumb(), QEvent::MouseButtonPress, QPointF(4, 10), Qt::LeftButton, Qt::LeftButton);
  // The thumb was grabbed at 4 and the pointer is now at 6, so it moves 2 pixels, from x 14 to 16.
  // The release below is at 4 again because positions count from the thumb, which has moved along
  // under the pointer.
  sendMouse(thumb(), QEvent::MouseMove, QPointF(6, 10), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(label(kPenWidth), QStringLiteral("11 pixel "));  // 12 px: 11.24
  sendMouse(thumb(), QEvent::MouseButtonRelease, QPointF(4, 10), Qt::LeftButton, Qt::NoButton);
  // Moves after the release do not drag.
  sendMouse(thumb(), QEvent::MouseMove, QPointF(40, 10), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(thumb()->x(), 16);
}

TEST_F(ValueSelector, OpeningAgainWithoutDraggingKeepsTheValue) {
  main->SelectTool(kAirbrushTool);
  clickDropDown(kAirbrushSize);
  dragThumbTo(37);
  // A copy, compared exactly below: working the value out again from a rounded thumb position
  // could change it slightly.
  const double chosen = value(kAirbrushSize).Value;
  // Two rounds, so that an error which builds up with each opening shows as well.
  for (int round = 0; round < 2; ++round) {
    clickDropDown(kAirbrushSize);  // close
    clickDropDown(kAirbrushSize);  // open
    EXPECT_EQ(thumb()->x(), 4 + 37);
    EXPECT_EQ(value(kAirbrushSize).Value, chosen);
  }
  // A press and release without a move changes nothing either.
  clickOn(thumb());
  EXPECT_EQ(value(kAirbrushSize).Value, chosen);
}

TEST_F(ValueSelector, ThePenDrawsWithTheWidthChosenOnItsBar) {
  open(21, 21);
  main->SelectTool(kPenTool);
  clickDropDown(kPenWidth);
  dragThumbTo(5);  // 5.27
  ASSERT_EQ(label(kPenWidth), QStringLiteral("5 pixel "));
  click(10.5, 10.5);

  // The expected picture is drawn straight onto a surface with a width of 5, so the unrounded 5.27
  // must reach the pen as 5 whole pixels.
  Surface expected(FrameKind::None, 21, 21, kWhite);
  expected.DrawWidth = 5;
  expected.PSet(10, 10, kBlack);
  EXPECT_EQ(pixels(doc->model().Buffer), pixels(expected));
}

TEST_F(ValueSelector, TheTextSizeResizesTheOpenTextBoxAtTheZoom) {
  open(30, 30);
  // A zoom other than 100 % is needed to tell the font size stored in the picture, which stays
  // unzoomed, from the one shown on screen.
  doc->model().ZoomPercent = 200;
  QWidget* textBox = doc->findChild<QWidget*>(QStringLiteral("TextInput"));
  auto* measure = doc->findChild<QLabel*>(QStringLiteral("lblTextSize"));
  ASSERT_TRUE(textBox && measure);
  main->SelectTool(kTextTool);
  clickDropDown(kTextSize);
  dragThumbTo(58);
  const double size = value(kTextSize).Value;
  EXPECT_DOUBLE_EQ(size, 58.0 / 116 * 99 + 1);
  EXPECT_DOUBLE_EQ(doc->model().Buffer.font.size, size);
  // Points at 96 pixels an inch, then the zoom: never the screen's DPI.
  const int shownPixels = 2 * std::max(1, static_cast<int>(std::lround(size * 96 / 72)));
  // Rounding comes before the zoom: a size of 50.5 gives 50.5 * 96 / 72 = 67.33, so 67, and
  // doubled 134. Rounding last would give 135.
  EXPECT_EQ(textBox->font().pixelSize(), shownPixels);
  EXPECT_EQ(measure->font().pixelSize(), shownPixels);
  // The box must fit its text exactly, so its size is compared with what the measuring label asks
  // for and with the size that label really has.
  EXPECT_EQ(textBox->size(), measure->sizeHint());
  EXPECT_EQ(textBox->size(), measure->size());
}

TEST_F(ValueSelector, TheTextSizeWithoutADocumentOnlyChangesTheValue) {
  main->SelectTool(kTextTool);
  clickDropDown(kTextSize);
  // No picture has been opened in this test, so the change of size has no text box or buffer to go
  // to and must still reach the value and the caption.
  dragThumbTo(116);
  EXPECT_EQ(value(kTextSize).Value, 100);
  EXPECT_EQ(label(kTextSize), QStringLiteral("100 pixel "));
}

TEST_F(ValueSelector, ThePopUpAndItsThumbAreFramed) {
  const Colour frame = systemColour(SystemColour::WindowFrame);
  const Colour highlight = systemColour(SystemColour::Highlight3D);
  const Colour shadow = systemColour(SystemColour::ButtonShadow);
  const Colour face = systemColour(SystemColour::ButtonFace);
  // The cast gives both list entries the same pointer type, which the braced list needs for its
  // element type to be deduced.
  for (PictureBox* box : {static_cast<PictureBox*>(&selector()), selector().ScrollBlock}) {
    const Surface& s = box->surface();
    const int w = s.ScaleWidth(), h = s.ScaleHeight();
    // The corners show which line wins where two meet. The highlight owns the whole left column
    // and the top right corner, and the dark frame takes the bottom row from x 1 on.
    EXPECT_EQ(GetPixel(s, 0, h - 1), highlight);  // the left edge runs to the bottom
    EXPECT_EQ(GetPixel(s, w - 1, 0), highlight);
    EXPECT_EQ(GetPixel(s, w - 1, h - 1), frame);
    EXPECT_EQ(GetPixel(s, 1, h - 1), frame);
    EXPECT_EQ(GetPixel(s, w - 2, h - 2), shadow);
    EXPECT_EQ(GetPixel(s, 2, h - 2), shadow);
    // The inner shadow starts at 2 on both sides, so the pixels at x 1 above the bottom frame and
    // at y 1 beside the right frame keep the face colour.
    EXPECT_EQ(GetPixel(s, 1, h - 2), face);
    EXPECT_EQ(GetPixel(s, w - 2, 1), face);
    EXPECT_EQ(GetPixel(s, 3, 3), face);
  }
}

// The thumb's pixels skip values of a wide range (0 to 255 has 2.2 to a
// pixel); the arrow keys on the focused thumb reach each one, Page Up and
// Page Down ten at a time, never past the ends.
TEST_F(ValueSelector, ArrowKeysOnTheThumbStepThroughEveryValue) {
  constexpr int kTolerance = 9;
  main->SelectTool(kFloodFillTool);
  clickDropDown(kTolerance);
  struct Step {
    Qt::Key key;
    double value;
  };
  // Each step starts from the value the one before left, so the order matters. The first Left and
  // the last Page Down test the lower end: 1 less 10 stops at 0.
  const Step steps[] = {{Qt::Key_Left, 0},    {Qt::Key_Right, 1}, {Qt::Key_Up, 2},
                        {Qt::Key_PageUp, 12}, {Qt::Key_Down, 11}, {Qt::Key_PageDown, 1},
                        {Qt::Key_PageDown, 0}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.key);
    QTest::keyClick(thumb(), s.key);
    EXPECT_EQ(value(kTolerance).Value, s.value);
    EXPECT_EQ(label(kTolerance), QString::number(s.value) + QStringLiteral(" "));
    // The thumb's exact position is fractional: with 116 pixels of travel the value 12 lies 12 /
    // 255 * 116 = 5.46 pixels along. Rounding it to whole pixels would lose single steps.
    EXPECT_DOUBLE_EQ(selector().thumbLeft(),
                     selector().trackLeft() + s.value / 255 * selector().travel());
  }
}

}  // namespace
}  // namespace pm::test
