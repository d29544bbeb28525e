#include <QLabel>

#include "color/ColorPanel.h"
#include "platform/PictureBox.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// Positions are canvas positions at 100 %: canvas x + 0.5 is image pixel x.
class EyedropperToolTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kEyedropperTool);
  }
  Colour chip(int i) const { return main->SelColor[i]->BackColor(); }
  std::array<int, 3> bars() const {
    std::array<int, 3> v{};
    for (int i = 0; i < 3; ++i) v[i] = main->colors().lblColor[i]->text().toInt();
    return v;
  }
  static constexpr Colour kRed = 0x0000FF;
  static constexpr Colour kGreen = 0x00FF00;
};

// A 4 x 3 image whose last column is red: the pick reaches the last pixel
// of the image and nothing beyond it.
TEST_F(EyedropperToolTest, APressPicksOnlyInsideTheImage) {
  struct Case {
    QPointF at;
    Colour expected;
  };
  const Case cases[] = {
      {{3.5, 1.5}, kRed},     // x = W - 1
      {{4.5, 1.5}, kGreen},   // x = W
      {{3.5, 3.5}, kGreen},   // y = H
      {{-0.5, 1.5}, kGreen},  // x = -1
      {{-40000, 1.5}, kGreen},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at.x());
    open(4, 3);
    doc->model().Buffer.Line(3, 0, 3, 2, kRed);
    // Not black: a read off the image, -1, would come out black.
    main->SelColor[0]->setBackColor(kGreen);
    click(c.at.x(), c.at.y());
    EXPECT_EQ(chip(0), c.expected);
    EXPECT_EQ(chip(1), kWhite);
  }
}

// The colour follows the held pointer and stays with the last pixel inside
// once the drag leaves the image.
TEST_F(EyedropperToolTest, ADragPicksAsItGoesAndKeepsTheLastColourInside) {
  open(4, 1);
  SetPixelV(doc->model().Buffer, 3, 0, kRed);
  press(0.5, 0.5);
  move(3.5, 0.5);
  EXPECT_EQ(chip(0), kRed);
  move(1.5, 0.5);
  EXPECT_EQ(chip(0), kWhite);
  move(3.5, 0.5);
  release(9.5, 0.5);
  EXPECT_EQ(chip(0), kRed);
}

TEST_F(EyedropperToolTest, APickGoesToTheChipTheBarsEdit) {
  open(3, 3);
  SetPixelV(doc->model().Buffer, 1, 1, kRed);
  main->colors().ColorBlend_Click(1);
  click(1.5, 1.5);
  EXPECT_EQ(chip(0), kBlack);
  EXPECT_EQ(chip(1), kRed);
  EXPECT_EQ((bars()), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(main->colors().ColorBlend[1]->BackColor(), kRed);
}

TEST_F(EyedropperToolTest, PickingWhiteSetsTheBarsTo255) {
  open(3, 3);
  ASSERT_EQ(bars(), (std::array<int, 3>{0, 0, 0}));
  click(1.5, 1.5);
  EXPECT_EQ(chip(0), kWhite);
  EXPECT_EQ(bars(), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(main->colors().ColorBlend[0]->BackColor(), kWhite);
}

}  // namespace
}  // namespace pm::test
