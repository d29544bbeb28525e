#include <QPointF>
#include <QRectF>
#include <string>

#include "options/StyleSetters.h"
#include "platform/PictureBox.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

constexpr Colour kRed = RGB(200, 0, 0);

class RectangleToolTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kRectangleTool);
  }
  void setBorder(double size) { main->state().SelectorValue[5].Value = size; }
  // At 100 % this canvas position is exactly image pixel n.
  static double at(int n) { return n + 0.5; }
  std::string column(int x) const {
    return pixels(doc->model().Buffer, x, 0, 1, doc->model().Buffer.ScaleHeight());
  }
};

std::string flat(std::string picture) {
  std::erase(picture, '\n');
  return picture;
}

// The box from image (4, 3) to (10, 9), seen along row 6 and column 7: the
// border width is the rounded border size centred on the edges, the inside
// is the background colour only for "Border and Fill", and "Fill Only" is
// one colour whatever the size.
TEST_F(RectangleToolTest, StyleAndBorderSizeGiveTheBox) {
  struct Case {
    int style;
    double border;
    const char* row6;
    const char* column7;
  };
  const Case cases[] = {
      {0, 1, "....#.....#...", "...#.....#.."},
      {0, 2.5, "...##....##...", "..##....##.."},  // 2 pixels
      {1, 1, "....#ooooo#...", "...#ooooo#.."},
      {1, 3.5, "..####oo####..", ".####oo####."},  // 4 pixels
      {2, 3.5, "....#######...", "...#######.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "style " << c.style << ", border " << c.border);
    open(14, 12);
    main->SelColor[1]->setBackColor(kRed);
    SetShapeStyle(main->state(), main->controls(), c.style);
    setBorder(c.border);
    drag({{at(4), at(3)}, {at(10), at(9)}});
    EXPECT_EQ(flat(pixels(doc->model().Buffer, 0, 6, 14, 1)), c.row6);
    EXPECT_EQ(flat(column(7)), c.column7);
  }
}

// Whichever corner the drag starts from, the band has a positive size with
// its top-left at the upper-left corner, and the same box is drawn.
TEST_F(RectangleToolTest, EveryDragDirectionGivesTheSameBandAndBox) {
  setBorder(3);
  open(14, 12);
  drag({{at(4), at(3)}, {at(10), at(9)}});
  const std::string expected = pixels(doc->model().Buffer);
  const QPointF corners[][2] = {{{at(10), at(9)}, {at(4), at(3)}},
                                {{at(10), at(3)}, {at(4), at(9)}},
                                {{at(4), at(9)}, {at(10), at(3)}}};
  for (const auto& [from, to] : corners) {
    SCOPED_TRACE(testing::Message() << "from " << from.x() << ", " << from.y());
    doc->model().Buffer.Cls();
    press(from.x(), from.y());
    move(to.x(), to.y());
    const ShapeOverlay& band = doc->overlays().DrawBox;
    EXPECT_TRUE(band.Visible);
    EXPECT_EQ(QRectF(band.Left, band.Top, band.Width, band.Height), QRectF(4, 3, 6, 6));
    release(to.x(), to.y());
    EXPECT_FALSE(band.Visible);
    EXPECT_EQ(pixels(doc->model().Buffer), expected);
  }
}

// A click draws the one-pixel box between the press and the release pixel.
TEST_F(RectangleToolTest, AClickStillDrawsABox) {
  open(5, 4);
  click(at(2), at(1));
  EXPECT_EQ(pixels(doc->model().Buffer), rows({".....", "..#..", ".....", "....."}));
}

// The pointer far beyond the canvas: the band reaches past it, and the box
// is drawn as far as it lies on the image.
TEST_F(RectangleToolTest, ABoxReleasedFarOutsideIsClippedToTheImage) {
  struct Case {
    QPointF pressAt, releaseAt;
    std::string picture;
  };
  const Case cases[] = {
      {{at(2), at(2)},
       {40000, 40000},
       rows({"........", "........", "..######", "..#.....", "..#.....", "..#....."})},
      {{at(5), at(3)},
       {-40000, -40000},
       rows({".....#..", ".....#..", ".....#..", "######..", "........", "........"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    open(8, 6);
    press(c.pressAt.x(), c.pressAt.y());
    move(c.releaseAt.x(), c.releaseAt.y());
    EXPECT_GT(doc->overlays().DrawBox.Width, 30000);
    EXPECT_GT(doc->overlays().DrawBox.Height, 30000);
    release(c.releaseAt.x(), c.releaseAt.y());
    EXPECT_EQ(pixels(doc->model().Buffer), c.picture);
  }
}

// While a selection floats the box lands in the selection's own pixels at
// the same place relative to it, cut at its edges; the image beyond it is
// untouched.
TEST_F(RectangleToolTest, DrawsIntoTheFloatingSelection) {
  open(12, 10);
  Surface& selection = doc->model().BufferSelected;
  selection.Move(4, 3, 5, 4);
  selection.setBackColor(RGB(0, 160, 0));
  doc->model().SelectArea.Visible = true;
  drag({{at(5), at(4)}, {at(11), at(8)}});
  EXPECT_EQ(pixels(selection), rows({"ooooo", "o####", "o#ooo", "o#ooo"}));
  EXPECT_EQ(pixels(doc->model().Buffer, 3, 4, 9, 1), rows({".o####..."}));
  EXPECT_EQ(pixels(doc->model().Buffer, 0, 7, 12, 3),
            rows({"............", "............", "............"}));
}

// A tool letter typed during the drag withdraws the box: its band goes and
// the release draws nothing.
TEST_F(RectangleToolTest, ABoxLeftByATypedToolLetterDrawsNothing) {
  open(10, 8);
  press(at(2), at(2));
  move(at(7), at(6));
  doc->Form_KeyDown(Qt::Key_S);
  EXPECT_FALSE(doc->overlays().DrawBox.Visible);
  release(at(7), at(6));
  EXPECT_EQ(inked(doc->model().Buffer), 0);
}

}  // namespace
}  // namespace pm::test
