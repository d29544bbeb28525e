#include <QAction>

#include "platform/PictureBox.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// Positions are canvas positions at 100 %: canvas x + 0.5 is image pixel x.
class FloodFillToolTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kFloodFillTool);
  }
  void setForeground(Colour c) { main->SelColor[0]->setBackColor(c); }
  static constexpr Colour kRed = 0x0000FF;
};

// A box outline drawn as the rectangle tool's "Border Only" leaves it: the
// surface's fill style is whatever the shape left, and the fill is solid
// all the same.
TEST_F(FloodFillToolTest, AClickFillsTheBoundedAreaSolidWhateverStyleTheLastShapeLeft) {
  for (FillStyle shapeStyle : {FillStyle::Transparent, FillStyle::Solid}) {
    SCOPED_TRACE(static_cast<int>(shapeStyle));
    open(7, 5);
    doc->model().Buffer.Line(1, 1, 5, 3, kBlack, LineKind::Box);
    doc->model().Buffer.fillStyle = shapeStyle;
    setForeground(kRed);
    click(3.5, 2.5);
    EXPECT_EQ(pixels(doc->model().Buffer), rows({".......",  //
                                                 ".#####.",  //
                                                 ".#ooo#.",  //
                                                 ".#####.",  //
                                                 "......."}));
  }
}

TEST_F(FloodFillToolTest, AOnePixelDiagonalWallHolds) {
  open(5, 5);
  for (int i = 0; i < 5; ++i) SetPixelV(doc->model().Buffer, i, 4 - i, kBlack);
  setForeground(kRed);
  click(0.5, 0.5);
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"oooo#", "ooo#.", "oo#..", "o#...", "#...."}));
}

// Each area the drag crosses is filled in turn, the black one included.
TEST_F(FloodFillToolTest, ADragFillsEveryAreaItCrosses) {
  open(6, 2);
  doc->model().Buffer.Line(2, 0, 3, 1, kBlack, LineKind::FilledBox);
  setForeground(kRed);
  drag({{0.5, 0.5}, {2.5, 0.5}, {5.5, 1.5}});
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"oooooo", "oooooo"}));
}

// Nothing is painted, yet the press took its undo copy: undo brings back
// the image as it was at that press, not the one before the first fill.
TEST_F(FloodFillToolTest, FillingWithTheSameColourChangesNothingButTakesTheUndoCopy) {
  open(4, 2);
  click(1.5, 0.5);
  ASSERT_EQ(pixels(doc->model().Buffer), rows({"####", "####"}));
  doc->SetDirtyFalse();
  drag({{1.5, 0.5}, {3.5, 1.5}});
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"####", "####"}));
  EXPECT_FALSE(doc->model().Dirty) << "no pixel changed: nothing to save";
  main->Undo->trigger();
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"####", "####"}));
}

// Pointer positions far outside reach the tool once it leaves the canvas.
TEST_F(FloodFillToolTest, APressOffTheImageFillsNothing) {
  open(4, 3);
  for (QPointF at : {QPointF(-0.5, 1.5), QPointF(4.5, 1.5), QPointF(1.5, 3.5), QPointF(1.5, -0.5),
                     QPointF(-40000, -40000), QPointF(40000, 40000)}) {
    SCOPED_TRACE(at.x());
    click(at.x(), at.y());
    EXPECT_EQ(inked(doc->model().Buffer), 0);
  }
}

// The selection meets the image at its rounded origin, (4, 1) for a left of
// 3.5; the fill stays inside it, behind its wall, and leaves the image
// around and under it alone.
TEST_F(FloodFillToolTest, WhileASelectionFloatsTheFillStaysInsideIt) {
  open(8, 5);
  Surface& selection = doc->model().BufferSelected;
  selection.Move(3.5, 1, 4, 3);
  selection.setBackColor(kWhite);
  selection.Line(1, 0, 1, 2, kBlack);
  doc->model().SelectedBack.Move(3.5, 1, 4, 3);
  doc->model().SelectedBack.setBackColor(kWhite);
  doc->model().SelectArea.Visible = true;
  setForeground(kRed);
  // Off the selection first, where nothing fills, on it or on the image; then
  // on it, beyond its wall.
  for (QPointF at : {QPointF(3.5, 2.5), QPointF(8.5, 2.5), QPointF(4.5, 4.5), QPointF(6.5, 2.5)})
    click(at.x(), at.y());
  EXPECT_EQ(pixels(selection), rows({".#oo", ".#oo", ".#oo"}));
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"........",  //
                                               ".....#oo",  //
                                               ".....#oo",  //
                                               ".....#oo",  //
                                               "........"}));
  EXPECT_EQ(inked(doc->model().SelectedBack), 0);
}

// The option bar's "Tolerancia" widens the area to the shades within it of
// the clicked colour, the largest channel difference counting; the rounded
// value counts, as the label shows it.
TEST_F(FloodFillToolTest, TheToleranceWidensTheAreaToNearShades) {
  struct Case {
    double tolerance;
    const char* row;
  };
  // White, then shades 1, 2, 31, 32 and 33 away in one channel, then white.
  const Case cases[] = {
      {0, "o......"}, {1, "oo....."}, {2.4, "ooo...."}, {32, "ooooo.."}, {255, "ooooooo"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tolerance);
    open(7, 1);
    Surface& image = doc->model().Buffer;
    const Colour shades[] = {RGB(255, 254, 255), RGB(255, 255, 253), RGB(224, 255, 255),
                             RGB(255, 223, 255), RGB(255, 255, 222)};
    for (int i = 0; i < 5; ++i) SetPixelV(image, i + 1, 0, shades[i]);
    main->state().SelectorValue[9].Value = c.tolerance;
    setForeground(kRed);
    click(0.5, 0.5);
    std::string row;
    for (int x = 0; x < 7; ++x) row += GetPixel(image, x, 0) == kRed ? 'o' : '.';
    EXPECT_EQ(row, c.row);
  }
}

}  // namespace
}  // namespace pm::test
