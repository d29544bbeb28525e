#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>
#include <QTest>
#include <string>
#include <vector>

#include "options/StyleSetters.h"
#include "options/frmControls.h"
#include "platform/PictureBox.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// Shift and Control held while dragging, typed as real key events on the
// canvas. Positions are canvas positions at 100 %: at(n) is image pixel n.
class DragKeysTest : public CanvasTest {
 protected:
  static double at(int n) { return n + 0.5; }
  // One key event each, carrying the modifiers held as the window system
  // reports them, so the pointer events Qt makes up meanwhile carry them
  // too. (keyPress and keyRelease would press or let go of every modifier
  // named along with the key.)
  void keyDown(Qt::Key key) {
    held_ |= modifierOf(key);
    QTest::simulateEvent(doc->PaintArea, true, key, held_, QString(), false);
  }
  void keyUp(Qt::Key key) {
    held_ &= ~modifierOf(key);
    QTest::simulateEvent(doc->PaintArea, false, key, held_, QString(), false);
  }
  static Qt::KeyboardModifiers modifierOf(Qt::Key key) {
    return key == Qt::Key_Shift ? Qt::ShiftModifier : Qt::ControlModifier;
  }
  Qt::KeyboardModifiers held_;

  // The band the current tool shows, in canvas pixels.
  QRectF band() {
    const ShapeOverlay* o = nullptr;
    switch (main->state().CurrentTool) {
      case kRectangleTool:
        o = &doc->overlays().DrawBox;
        break;
      case kCircleTool:
        o = &doc->overlays().DrawCircle;
        break;
      case kCropTool:
        o = &doc->overlays().CropArea;
        break;
      default:
        o = &doc->model().SelectArea;
    }
    return o->Visible ? QRectF(o->Left, o->Top, o->Width, o->Height) : QRectF();
  }
  std::string labels() const {
    return main->lblCoords->text().toStdString() + " | " + main->lblArea->text().toStdString();
  }
};

// One step of a drag: a key goes down or up (none: the pointer moves to
// `to`), then the band and the labels show the box shaped as the keys held
// now say.
struct Step {
  Qt::Key key;
  bool down;
  QPointF to;
  QRectF band;
  const char* labels;
};

constexpr Qt::Key kMove = Qt::Key_unknown;

// Pressed at image pixel (8, 6). The pointer at (12, 8) spans 4 x 2; Shift
// makes it 4 x 4, Control grows it from (8, 6) as its centre, both together
// make the square about the centre. Letting go gives the plain drag back at
// once, without a move, with the labels as a plain drag has them (canvas
// positions at 100 %).
TEST_F(DragKeysTest, EveryBoxToolShapesItsBandAsTheKeysHeldSayAtOnce) {
  const std::vector<Step> steps = {
      {kMove, false, {at(12), at(8)}, {8, 6, 4, 2}, "12, 8 | 4 x 2"},
      {Qt::Key_Shift, true, {}, {8, 6, 4, 4}, "12, 10 | 4 x 4"},
      {Qt::Key_Control, true, {}, {4, 2, 8, 8}, "12, 10 | 8 x 8"},
      {Qt::Key_Shift, false, {}, {4, 4, 8, 4}, "12, 8 | 8 x 4"},
      // Up and to the left with Control: the box still reaches both ways.
      {kMove, false, {at(6), at(5)}, {6, 5, 4, 2}, "6, 5 | 4 x 2"},
      {Qt::Key_Control, false, {}, {6, 5, 2, 1}, "6, 6 | 2 x 0"},
      // Shift up and to the left: the longer side wins, towards the pointer.
      {Qt::Key_Shift, true, {}, {6, 4, 2, 2}, "6, 4 | 2 x 2"},
      {kMove, false, {at(7), at(1)}, {3, 1, 5, 5}, "3, 1 | 5 x 5"},
      {Qt::Key_Shift, false, {}, {7, 1, 1, 5}, "8, 2 | 0 x 4"},
  };
  for (const int tool : {kRectangleTool, kCircleTool, kSelectAreaTool, kCropTool}) {
    SCOPED_TRACE(tool);
    open(20, 16);
    main->SelectTool(tool);
    press(at(8), at(6));
    for (const Step& s : steps) {
      SCOPED_TRACE(testing::Message() << s.labels);
      if (s.key == kMove)
        move(s.to.x(), s.to.y());
      else if (s.down)
        keyDown(s.key);
      else
        keyUp(s.key);
      EXPECT_EQ(band(), s.band);
      EXPECT_EQ(labels(), s.labels);
    }
    dialogs.answers = {MsgAnswer::No};
    release(at(7), at(1));
  }
}

// What lands on release is the shaped box: the rectangle, the circle and the
// selection lifted take the same whole pixels the band showed.
TEST_F(DragKeysTest, TheReleaseDrawsOrLiftsTheShapedBox) {
  open(9, 9);
  main->SelectTool(kRectangleTool);
  keyDown(Qt::Key_Shift);
  drag({{at(1), at(1)}, {at(7), at(3)}});
  keyUp(Qt::Key_Shift);
  EXPECT_EQ(pixels(doc->model().Buffer), rows({".........",  //
                                               ".#######.",  //
                                               ".#.....#.",  //
                                               ".#.....#.",  //
                                               ".#.....#.",  //
                                               ".#.....#.",  //
                                               ".#.....#.",  //
                                               ".#######.",  //
                                               "........."}));

  // A circle about the press pixel (4, 4) reaching to (7, 5): 3 x 3 both
  // ways once Shift is held too, so the box runs from (1, 1) to (7, 7) and
  // the circle is inscribed in it as the tool inscribes every ellipse.
  open(9, 9);
  main->SelectTool(kCircleTool);
  keyDown(Qt::Key_Control);
  keyDown(Qt::Key_Shift);
  drag({{at(4), at(4)}, {at(7), at(5)}});
  keyUp(Qt::Key_Shift);
  keyUp(Qt::Key_Control);
  const Surface& image = doc->model().Buffer;
  std::string across, down;
  QRect inked;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) {
      across += GetPixel(image, x, y) == kBlack ? '#' : '.';
      down += GetPixel(image, y, x) == kBlack ? '#' : '.';
      if (GetPixel(image, x, y) == kBlack) inked |= QRect(x, y, 1, 1);
    }
  EXPECT_EQ(across, down);
  EXPECT_EQ(inked, QRect(1, 1, 6, 6));

  open(20, 16);
  main->SelectTool(kSelectAreaTool);
  press(at(8), at(6));
  move(at(12), at(8));
  keyDown(Qt::Key_Control);
  release(at(12), at(8));
  keyUp(Qt::Key_Control);
  const Surface& lifted = doc->model().BufferSelected;
  EXPECT_EQ(QRectF(lifted.Left, lifted.Top, lifted.ScaleWidth(), lifted.ScaleHeight()),
            QRectF(4, 4, 8, 4));
}

// The pen's straight line with Shift turns to the nearest 15 degrees from
// the press pixel (2, 2); the band shows the line that will be drawn.
TEST_F(DragKeysTest, ShiftTurnsThePensStraightLineToFifteenDegreeSteps) {
  struct Case {
    QPoint pointer;
    QPoint end;
  };
  const Case cases[] = {
      {{12, 3}, {12, 2}},   // 6 degrees down: level
      {{11, 9}, {10, 10}},  // 38 degrees down: the diagonal, as far down as across
      {{3, 12}, {2, 12}},   // straight down
      {{12, 5}, {12, 5}},   // 17 degrees down: 15, rounded to whole pixels
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pointer.x() << ", " << c.pointer.y());
    open(16, 16);
    main->SelectTool(kPenTool);
    SetPenStyle(main->state(), main->controls(), 1);
    press(at(2), at(2));
    move(at(c.pointer.x()), at(c.pointer.y()));
    keyDown(Qt::Key_Shift);
    const LineOverlay& line = doc->overlays().FollowLine;
    EXPECT_EQ(QRectF(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2)),
              QRectF(QPointF(2, 2), QPointF(c.end)));
    release(at(c.pointer.x()), at(c.pointer.y()));
    keyUp(Qt::Key_Shift);
    const Surface& image = doc->model().Buffer;
    EXPECT_EQ(GetPixel(image, 2, 2), kBlack);
    EXPECT_EQ(GetPixel(image, c.end.x(), c.end.y()), kBlack);
    EXPECT_EQ(GetPixel(image, c.pointer.x(), c.pointer.y()) == kBlack, c.pointer == c.end);
  }
}

// The gradient's angle under Shift is a multiple of 15 degrees, shown and
// painted: a drag turned to 0 paints columns of one colour each.
TEST_F(DragKeysTest, ShiftTurnsTheGradientToFifteenDegreeSteps) {
  open(16, 12);
  main->SelectTool(kGradientTool);
  QLabel& angle = *main->controls()->lblAngle;
  press(at(2), at(10));
  move(at(12), at(7));
  EXPECT_EQ(angle.text(), QStringLiteral("17 \u00b0 "));
  keyDown(Qt::Key_Shift);
  EXPECT_EQ(angle.text(), QStringLiteral("15 \u00b0 "));
  move(at(12), at(9));
  EXPECT_EQ(angle.text(), QStringLiteral("0 \u00b0 "));
  release(at(12), at(9));
  keyUp(Qt::Key_Shift);
  const Surface& image = doc->model().Buffer;
  for (int x = 0; x < 16; ++x)
    for (int y = 1; y < 12; ++y)
      ASSERT_EQ(GetPixel(image, x, y), GetPixel(image, x, 0)) << x << ", " << y;
}

// Tools that paint as the pointer goes take no step of their own from a key:
// Shift pressed mid-drag lays no second dab.
TEST_F(DragKeysTest, AKeyMidDragGivesToolsThatPaintAsTheyGoNoExtraStep) {
  open(30, 30);
  main->SelectTool(kAirbrushTool);
  main->SelColor[0]->setBackColor(kBlack);
  press(at(15), at(15));
  const QImage once = doc->model().Buffer.image().copy();
  keyDown(Qt::Key_Shift);
  keyDown(Qt::Key_Control);
  EXPECT_TRUE(doc->model().Buffer.image() == once);
  release(at(15), at(15));
  keyUp(Qt::Key_Control);
  keyUp(Qt::Key_Shift);
}

}  // namespace
}  // namespace pm::test
