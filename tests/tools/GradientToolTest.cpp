#include <QLabel>
#include <QPointF>
#include <algorithm>
#include <string>

#include "options/frmControls.h"
#include "platform/PictureBox.h"
#include "support/CanvasFixture.h"
#include "tools/GradientRamp.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

constexpr Colour kRed = RGB(200, 0, 0);

class GradientToolTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kGradientTool);
  }
  QLabel& angle() { return *main->controls()->lblAngle; }
  // At 100 % this canvas position is exactly image pixel n.
  static double at(int n) { return n + 0.5; }
  std::string column(int x) const {
    return pixels(doc->model().Buffer, x, 0, 1, doc->model().Buffer.ScaleHeight());
  }
};

// The label follows the drag, right-aligned, and goes back to "N/A" centred
// when the button is let go.
TEST_F(GradientToolTest, LabelShowsTheDragAngleThenNotApplicable) {
  struct Case {
    QPointF to;
    const char* caption;
  };
  const Case cases[] = {
      {{at(8), at(4)}, "0 \u00b0 "},    // right
      {{at(4), at(0)}, "90 \u00b0 "},   // up
      {{at(0), at(4)}, "180 \u00b0 "},  // left
      {{at(4), at(8)}, "270 \u00b0 "},  // down
      {{at(7), at(1)}, "45 \u00b0 "},   // up and to the right
  };
  open(9, 9);
  press(at(4), at(4));
  for (const Case& c : cases) {
    move(c.to.x(), c.to.y());
    EXPECT_EQ(angle().text(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(angle().alignment() & Qt::AlignRight);
  }
  release(at(7), at(1));
  EXPECT_EQ(angle().text(), QStringLiteral("N/A"));
  EXPECT_TRUE(angle().alignment() & Qt::AlignHCenter);
}

TEST_F(GradientToolTest, ClickPaintsAThreePixelForegroundLineAcross) {
  open(7, 6);
  main->SelColor[1]->setBackColor(kRed);
  click(at(3), at(2));
  EXPECT_EQ(pixels(doc->model().Buffer),
            rows({".......", "#######", "#######", "#######", ".......", "......."}));
}

// From the first column to the last: the end columns hold exactly the two
// colours, and each row steps evenly from one to the other.
TEST_F(GradientToolTest, EdgeToEdgeDragEndsInTheTwoColours) {
  constexpr Colour background = RGB(240, 120, 60);
  open(8, 4);
  main->SelColor[1]->setBackColor(background);
  // Half a pixel into the first column, so the first line's reach holds only
  // the foreground.
  drag({{1, at(2)}, {at(7), at(2)}});
  for (int y = 0; y < 4; ++y) {
    SCOPED_TRACE(testing::Message() << "row " << y);
    EXPECT_EQ(GetPixel(doc->model().Buffer, 0, y), kBlack);
    EXPECT_EQ(GetPixel(doc->model().Buffer, 7, y), background);
    // The drag is 6.5 pixels long: six steps, the last one covering the last
    // two columns.
    for (int x = 1; x < 8; ++x)
      EXPECT_EQ(GetPixel(doc->model().Buffer, x, y),
                GradientColor(kBlack, background, 6, std::min(x, 6)))
          << "column " << x;
  }
}

// A drag across the left half paints up to the reach of its last line and
// leaves the rest of the image as it was, above and below the drag too.
TEST_F(GradientToolTest, HalfDragLeavesTheOtherHalfUntouched) {
  open(10, 3);
  main->SelColor[1]->setBackColor(kRed);
  drag({{1, at(1)}, {at(4), at(1)}});
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"#ooooo....", "#ooooo....", "#ooooo...."}));
}

// The selection meets the image at its rounded origin, (4, 1) for a left of
// 3.5; the line lands in its pixels and the image around and under it keeps
// its own.
TEST_F(GradientToolTest, OnlyTheFloatingSelectionIsPainted) {
  open(8, 5);
  Surface& selection = doc->model().BufferSelected;
  selection.Move(3.5, 1, 4, 3);
  selection.setBackColor(kWhite);
  doc->model().SelectedBack.Move(3.5, 1, 4, 3);
  doc->model().SelectedBack.setBackColor(kWhite);
  doc->model().SelectArea.Visible = true;
  click(at(1), at(3));
  EXPECT_EQ(pixels(selection), rows({"....", "####", "####"}));
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"........",  //
                                               "........",  //
                                               "....####",  //
                                               "....####",  //
                                               "........"}));
  EXPECT_EQ(inked(doc->model().SelectedBack), 0);
}

// Worked values of the two formulas: the angle's special cases and the
// blend's ends, halves and clamping.
TEST(GradientRamp, AngleAndColourFormulas) {
  struct AngleCase {
    double x2, y2, angle;
  };
  const AngleCase angles[] = {
      {0, 0, 90},  {5, 0, 0},     {-5, 0, 180}, {0, -5, 90}, {0, 5, 270},
      {3, -3, 45}, {-3, -3, 135}, {-3, 3, 225}, {3, 3, 315}, {2, -1, 26.565051177078},
  };
  for (const AngleCase& c : angles)
    EXPECT_NEAR(LineAngle(0, 0, c.x2, c.y2), c.angle, 1e-9) << c.x2 << ", " << c.y2;

  const Colour from = RGB(0, 100, 255), to = RGB(255, 100, 0);
  EXPECT_EQ(GradientColor(from, to, 0, 7), from);
  EXPECT_EQ(GradientColor(from, to, 4, 0), from);
  EXPECT_EQ(GradientColor(from, to, 4, 4), to);
  // 255 / 2 = 127.5 in both directions: halves go to the even integer.
  EXPECT_EQ(GradientColor(from, to, 2, 1), RGB(128, 100, 128));
  // Past either end each channel stops at 0 or 255.
  EXPECT_EQ(GradientColor(from, to, 4, 8), RGB(255, 100, 0));
  EXPECT_EQ(GradientColor(from, to, 4, -4), RGB(0, 100, 255));
}

}  // namespace
}  // namespace pm::test
