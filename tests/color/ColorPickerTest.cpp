/*
 * Drives the colour picker with mouse and key events sent straight to its controls, and checks
 * what reaches the chips and the document's pen. Clicking a chip opens the picker for that chip
 * and disables the main window until the picker closes. The hue bar recolours the field when the
 * button is released, and the field supplies the pick. Command1[1] or Return writes the pick to
 * the chip; Command1[0], Escape or the close box leaves the chips alone. The picker outlives its
 * closing and remembers the last pick, so a first opening behaves differently from later ones.
 */
#include <QLabel>
#include <QPushButton>

#include "color/ColorPanel.h"
#include "color/MouseInput.h"
#include "color/frmColor.h"
#include "platform/PictureBox.h"
#include "platform/Raster.h"
#include "support/KeyInput.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

class ColorPicker : public MainWindowTest {
 protected:
  // The reference stays good across openings within a test, since the panel hands back the same
  // picker; later calls may therefore ignore the result.
  frmColor& openFor(int chip) {
    click(main->SelColor[chip]);
    frmColor* picker = main->colors().picker();
    EXPECT_NE(picker, nullptr);
    return *picker;
  }

  // Field and bar positions are given in their inner pixels; the controls
  // have a two-pixel frame.
  static QPointF framed(double x, double y) { return QPointF(x + 2, y + 2); }

  void clickField(frmColor& picker, double x, double y) {
    press(picker.ColorSel, framed(x, y));
    release(picker.ColorSel, framed(x, y));
  }

  // The release matters: a press or move alone shifts the line but leaves the field's hue as it
  // was.
  void chooseHue(frmColor& picker, double y) {
    press(picker.ColorMap, framed(5, y));
    release(picker.ColorMap, framed(5, y));
  }

  // Reads the surface in inner pixels, so unlike the mouse positions it takes no frame offset.
  static Colour field(frmColor& picker, int x, int y) {
    return GetPixel(picker.ColorSel->surface(), x, y);
  }

  static std::array<int, 3> labels(frmColor& picker) {
    return {picker.lblRGB[0]->text().toInt(), picker.lblRGB[1]->text().toInt(),
            picker.lblRGB[2]->text().toInt()};
  }

  void setChips(Colour foreground, Colour background) {
    main->SelColor[0]->setBackColor(foreground);
    main->SelColor[1]->setBackColor(background);
    main->ApplyColors();
  }
};

TEST_F(ColorPicker, FirstOpeningShowsRedFieldAndValeKeepsTheChipsColour) {
  setChips(RGB(10, 20, 30), kWhite);
  frmColor& picker = openFor(0);
  EXPECT_TRUE(picker.isVisible());
  EXPECT_EQ(picker.parentWidget(), nullptr);
  EXPECT_FALSE(main->isEnabled());
  EXPECT_EQ(picker.windowTitle(), QStringLiteral("Seleccion de color"));
  EXPECT_EQ(picker.lblTitle->text(), QStringLiteral("Select foreground color:"));
  EXPECT_EQ(field(picker, 0, 0), kWhite);
  EXPECT_EQ(field(picker, 254, 0), RGB(255, 0, 0));
  EXPECT_EQ(field(picker, 0, 254), kBlack);
  EXPECT_EQ(field(picker, 254, 254), kBlack);
  EXPECT_DOUBLE_EQ(picker.lineY(), 0);
  // With nothing picked yet, the new colour starts as the chip's own, so accepting at once changes
  // nothing.
  EXPECT_EQ(picker.NewColor->BackColor(), RGB(10, 20, 30));
  EXPECT_EQ(picker.OldColor->BackColor(), RGB(10, 20, 30));
  EXPECT_EQ(labels(picker), (std::array<int, 3>{10, 20, 30}));
  // Left of the field, where the marker waits out of sight until the first pick.
  EXPECT_DOUBLE_EQ(picker.markerPosition(0).x(), -20);

  picker.Command1[1]->click();
  EXPECT_FALSE(picker.isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(main->foregroundColour(), RGB(10, 20, 30));
}

TEST_F(ColorPicker, PickedCornersGoToTheChipThatWasClicked) {
  frmColor& picker = openFor(1);
  EXPECT_EQ(picker.lblTitle->text(), QStringLiteral("Select background color:"));
  clickField(picker, 0, 0);
  EXPECT_EQ(labels(picker), (std::array<int, 3>{255, 255, 255}));
  // The marker's position is its top-left corner, 6 pixels up and left of the picked pixel; a pick
  // at row 254 therefore puts it at 248.
  EXPECT_EQ(picker.markerPosition(0), QPointF(-6, -6));
  // Far outside the field is clamped to its bottom-left corner.
  clickField(picker, -40, 400);
  EXPECT_EQ(picker.NewColor->BackColor(), kBlack);
  EXPECT_EQ(picker.markerPosition(0), QPointF(-6, 248));
  clickField(picker, 254, 0);
  EXPECT_EQ(picker.NewColor->BackColor(), RGB(255, 0, 0));
  picker.Command1[1]->click();
  EXPECT_EQ(main->backgroundColour(), RGB(255, 0, 0));
  EXPECT_EQ(main->foregroundColour(), kBlack);
  EXPECT_EQ(main->colors().ColorBlend[1]->BackColor(), RGB(255, 0, 0));
}

TEST_F(ColorPicker, HueBeforeAnyPickTakesTheGreyAtTheMarkersDesignHeight) {
  frmColor& picker = openFor(0);
  chooseHue(picker, 85);  // the first row of the blue band
  EXPECT_EQ(field(picker, 254, 0), RGB(0, 0, 255));
  // The hidden marker's centre is at (-14, 118): read at the left column.
  const Colour grey = field(picker, 0, 118);
  EXPECT_TRUE(redOf(grey) == greenOf(grey) && greenOf(grey) == blueOf(grey));
  // Choosing a hue samples the field again under the marker. Its centre at x = -14 is clamped to
  // column 0, which runs from white to black whatever the hue.
  EXPECT_EQ(picker.NewColor->BackColor(), grey);
  EXPECT_EQ(labels(picker), (std::array<int, 3>{redOf(grey), redOf(grey), redOf(grey)}));
  EXPECT_DOUBLE_EQ(picker.markerPosition(0).x(), -20);
  EXPECT_TRUE(picker.isEnabled());
  EXPECT_TRUE(picker.Command1[1]->isEnabled());
}

TEST_F(ColorPicker, HueDragMovesOnlyTheLineUntilRelease) {
  frmColor& picker = openFor(0);
  clickField(picker, 254, 0);
  press(picker.ColorMap, framed(5, 0));
  moveTo(picker.ColorMap, framed(5, 170));
  EXPECT_DOUBLE_EQ(picker.lineY(), 170);
  EXPECT_EQ(field(picker, 254, 0), RGB(255, 0, 0));
  moveTo(picker.ColorMap, framed(5, 900));
  EXPECT_DOUBLE_EQ(picker.lineY(), 254);
  // The hue comes from where the button is released, row 170, not from the last move, which left
  // the line at 254. Bands are 42.5 rows high, so 170 starts the fifth, green.
  release(picker.ColorMap, framed(5, 170));
  EXPECT_EQ(field(picker, 254, 0), RGB(0, 255, 0));
  // The pick follows the new hue at the marker's place.
  EXPECT_EQ(picker.NewColor->BackColor(), RGB(0, 255, 0));
}

TEST_F(ColorPicker, FieldDragPicksOnEveryMove) {
  frmColor& picker = openFor(0);
  press(picker.ColorSel, framed(0, 0));
  moveTo(picker.ColorSel, framed(254, 0));
  EXPECT_EQ(picker.NewColor->BackColor(), RGB(255, 0, 0));
  // The release picks once more at its own position; the bottom row is black for any hue.
  release(picker.ColorSel, framed(254, 254));
  EXPECT_EQ(picker.NewColor->BackColor(), kBlack);
  // Without a held button the field ignores the pointer.
  moveTo(picker.ColorSel, framed(0, 0), Qt::NoButton);
  EXPECT_EQ(picker.NewColor->BackColor(), kBlack);
}

TEST_F(ColorPicker, CancelAndCloseBoxLeaveTheChipsButNotThePreview) {
  frmPaint* document = newImage(5, 5);
  frmColor& picker = openFor(1);
  clickField(picker, 254, 0);
  // The document previews the pick in its pen, whichever chip is edited.
  EXPECT_EQ(document->model().Buffer.ForeColor, RGB(255, 0, 0));
  picker.Command1[0]->click();
  EXPECT_FALSE(picker.isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(main->foregroundColour(), kBlack);
  EXPECT_EQ(main->backgroundColour(), kWhite);
  // Cancelling does not restore the pen: it keeps the previewed red although both chips are
  // unchanged.
  EXPECT_EQ(document->model().Buffer.ForeColor, RGB(255, 0, 0));

  openFor(0);
  clickField(picker, 0, 0);
  // Closing the window directly must also enable the main window again, or it would stay blocked.
  picker.close();
  EXPECT_FALSE(picker.isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(main->foregroundColour(), kBlack);
}

TEST_F(ColorPicker, ReturnKeepsThePickAndEscapeDropsIt) {
  frmColor& picker = openFor(0);
  clickField(picker, 254, 0);
  typeKey(&picker, Qt::Key_Escape);
  EXPECT_FALSE(picker.isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(main->foregroundColour(), kBlack);

  openFor(0);
  clickField(picker, 254, 0);
  typeKey(&picker, Qt::Key_Return);
  EXPECT_FALSE(picker.isVisible());
  EXPECT_TRUE(main->isEnabled());
  EXPECT_EQ(main->foregroundColour(), RGB(255, 0, 0));
}

TEST_F(ColorPicker, KeepsTheLastPickBetweenOpenings) {
  frmColor& picker = openFor(0);
  chooseHue(picker, 170);
  clickField(picker, 254, 0);
  picker.Command1[0]->click();

  setChips(RGB(1, 2, 3), RGB(4, 5, 6));
  openFor(1);
  EXPECT_EQ(&picker, main->colors().picker());
  // On a later opening the remembered pick wins over the chip's colour; only the old colour is
  // taken from the chip.
  EXPECT_EQ(picker.NewColor->BackColor(), RGB(0, 255, 0));
  EXPECT_EQ(picker.OldColor->BackColor(), RGB(4, 5, 6));
  EXPECT_DOUBLE_EQ(picker.lineY(), 170);
  // Accepting without a new pick writes the remembered green to the chip clicked this time, though
  // it was picked while editing the other one.
  picker.Command1[1]->click();
  EXPECT_EQ(main->backgroundColour(), RGB(0, 255, 0));
  EXPECT_EQ(main->foregroundColour(), RGB(1, 2, 3));
}

}  // namespace
}  // namespace pm::test
