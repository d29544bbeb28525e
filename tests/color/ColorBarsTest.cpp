#include <QLabel>

#include "color/ColorPanel.h"
#include "color/MouseInput.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "platform/SystemColours.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

class ColorBars : public MainWindowTest {
 protected:
  ColorPanel& panel() { return main->colors(); }

  std::array<int, 3> labels() {
    std::array<int, 3> v{};
    for (int i = 0; i < 3; ++i) v[i] = panel().lblColor[i]->text().toInt();
    return v;
  }

  // Sets the chips the way the eyedropper does: a chip, then the sequence
  // every colour change runs.
  void setChips(Colour foreground, Colour background) {
    main->SelColor[0]->setBackColor(foreground);
    main->SelColor[1]->setBackColor(background);
    main->ApplyColors();
  }

  // Drags a thumb from its middle by dx pixels, in a few steps, as the
  // pointer would; returns the edited chip's colour seen after each step.
  std::vector<Colour> dragThumb(int bar, int dx, bool releaseAtEnd = true) {
    PictureBox* thumb = panel().ColorScroll[bar];
    const double grabX = 4;
    const int startX = thumb->x();
    press(thumb, QPointF(grabX, 2));
    std::vector<Colour> seen;
    for (int step = 1; step <= 4; ++step) {
      const double target = startX + grabX + dx * step / 4.0;
      moveTo(thumb, QPointF(target - thumb->x(), 2));
      seen.push_back(main->SelColor[panel().SelectedColor]->BackColor());
    }
    if (releaseAtEnd) release(thumb, QPointF(grabX, 2));
    return seen;
  }

  Colour gradientPixel(int x) { return GetPixel(panel().Gradient->surface(), x, 5); }
};

TEST_F(ColorBars, StartWithBlackBarsAndTheBarChipsAsDesigned) {
  EXPECT_EQ(labels(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(panel().ColorBlend[0]->BackColor(), kBlack);
  EXPECT_EQ(panel().ColorBlend[1]->BackColor(), systemColour(SystemColour::WindowBackground));
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(panel().thumbLeft(i), 7.5);
  EXPECT_EQ(main->GetSelectedColor(), 0);
  // The red ramp runs from black to red over the bar's inner 99 pixels.
  EXPECT_EQ(GetPixel(panel().ColorBar[0]->surface(), 98, 3), RGB(255, 0, 0));
}

TEST_F(ColorBars, SwapTwiceReturnsAndAlwaysEditsTheForeground) {
  setChips(RGB(10, 20, 30), RGB(200, 150, 100));
  click(panel().ColorBlend[1]);
  EXPECT_EQ(main->GetSelectedColor(), 1);

  click(panel().ShiftColors);
  EXPECT_EQ(main->foregroundColour(), RGB(200, 150, 100));
  EXPECT_EQ(main->backgroundColour(), RGB(10, 20, 30));
  EXPECT_EQ(main->GetSelectedColor(), 0);
  EXPECT_EQ(labels(), (std::array<int, 3>{200, 150, 100}));
  EXPECT_EQ(panel().ColorBlend[1]->BackColor(), RGB(10, 20, 30));
  EXPECT_EQ(gradientPixel(58), RGB(10, 20, 30));

  click(panel().ShiftColors);
  EXPECT_EQ(main->foregroundColour(), RGB(10, 20, 30));
  EXPECT_EQ(main->backgroundColour(), RGB(200, 150, 100));
}

TEST_F(ColorBars, ResetGivesBlackOnWhite) {
  setChips(RGB(10, 20, 30), RGB(200, 150, 100));
  click(panel().ColorBlend[1]);
  click(panel().RestoreColors);
  EXPECT_EQ(main->foregroundColour(), kBlack);
  EXPECT_EQ(main->backgroundColour(), kWhite);
  EXPECT_EQ(main->GetSelectedColor(), 0);
  EXPECT_EQ(labels(), (std::array<int, 3>{0, 0, 0}));
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(panel().thumbLeft(i), 7.5);
  EXPECT_EQ(gradientPixel(58), kWhite);
  EXPECT_EQ(gradientPixel(0), RGB(4, 4, 4));  // one step of 255 / 59 from black
}

TEST_F(ColorBars, ThumbFullyLeftIsZeroFullyRightIs255) {
  setChips(RGB(100, 0, 0), kWhite);
  dragThumb(0, 300);
  EXPECT_DOUBLE_EQ(panel().thumbLeft(0), 108);  // centre over the bar's right edge
  EXPECT_EQ(labels()[0], 255);
  EXPECT_EQ(main->foregroundColour(), RGB(255, 0, 0));
  dragThumb(0, -300);
  EXPECT_DOUBLE_EQ(panel().thumbLeft(0), 8);
  EXPECT_EQ(labels()[0], 0);
  EXPECT_EQ(main->foregroundColour(), kBlack);
}

TEST_F(ColorBars, ChipFollowsTheDragLiveAndTheScaleOnlyOnRelease) {
  frmPaint* document = newImage(5, 5);
  const std::vector<Colour> seen = dragThumb(0, 100, false);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(redOf(seen[i]), redOf(seen[i - 1]));
  EXPECT_EQ(panel().ColorBlend[0]->BackColor(), seen.back());
  EXPECT_EQ(document->model().Buffer.ForeColor, seen.back());
  EXPECT_EQ(gradientPixel(0), RGB(4, 4, 4));  // still black to white

  release(panel().ColorScroll[0], QPointF(4, 2));
  EXPECT_FALSE(panel().BarDragging);
  EXPECT_EQ(gradientPixel(58), kWhite);
  EXPECT_GT(redOf(gradientPixel(0)), 4);
}

// A channel placed from v reads back as round(v * 256 / 255) once any thumb
// is dragged: below 128 unchanged, from 128 up one more, 255 shown as 256
// while the chip keeps 255.
TEST_F(ColorBars, DraggingOneThumbRereadsTheOtherTwo) {
  setChips(RGB(10, 100, 200), kWhite);
  dragThumb(0, 0);
  EXPECT_EQ(labels(), (std::array<int, 3>{9, 100, 201}));

  setChips(RGB(10, 255, 127), kWhite);
  dragThumb(0, 0);
  EXPECT_EQ(labels(), (std::array<int, 3>{9, 256, 127}));
  EXPECT_EQ(main->foregroundColour(), RGB(9, 255, 127));
  EXPECT_EQ(panel().ColorBlend[0]->BackColor(), RGB(9, 255, 127));
}

TEST_F(ColorBars, BarChipOneMakesTheBarsEditTheBackground) {
  setChips(RGB(1, 2, 3), RGB(40, 50, 60));
  click(panel().ColorBlend[1]);
  EXPECT_EQ(labels(), (std::array<int, 3>{40, 50, 60}));
  dragThumb(2, 300);
  EXPECT_EQ(main->backgroundColour(), RGB(40, 50, 255));
  EXPECT_EQ(main->foregroundColour(), RGB(1, 2, 3));
  click(panel().ColorBlend[0]);
  EXPECT_EQ(labels(), (std::array<int, 3>{1, 2, 3}));
}

TEST_F(ColorBars, GradientSamplingSetsAChipAndLeavesTheBars) {
  // The scale's inner 59 columns run from black to white: the middle column
  // carries 30 / 59 of the way, a mid grey.
  press(panel().Gradient, QPointF(30, 8));
  EXPECT_EQ(main->foregroundColour(), RGB(130, 130, 130));
  EXPECT_EQ(labels(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(panel().ColorBlend[0]->BackColor(), kBlack);

  frmPaint* document = newImage(5, 5);
  const Colour pen = document->model().Buffer.ForeColor;
  const Colour darkest = gradientPixel(0);
  press(panel().Gradient, QPointF(1, 8), Qt::RightButton);
  EXPECT_EQ(main->backgroundColour(), darkest);
  EXPECT_EQ(main->foregroundColour(), RGB(130, 130, 130));
  EXPECT_EQ(labels(), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(document->model().Buffer.ForeColor, pen);
  // The scale itself is redrawn between the two chips.
  EXPECT_EQ(gradientPixel(58), darkest);

  // A press on the frame samples the nearest pixel inside.
  const Colour corner = gradientPixel(0);
  press(panel().Gradient, QPointF(0, 0));
  EXPECT_EQ(main->foregroundColour(), corner);
}

TEST_F(ColorBars, ColourChangesReachTheActiveDocumentsPen) {
  frmPaint* document = newImage(5, 5);
  click(panel().ShiftColors);
  EXPECT_EQ(document->model().Buffer.ForeColor, kWhite);
  click(panel().RestoreColors);
  EXPECT_EQ(document->model().Buffer.ForeColor, kBlack);
}

}  // namespace
}  // namespace pm::test
