#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <string>

#include "options/StyleSetters.h"
#include "overlay/RubberBand.h"
#include "platform/PictureBox.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

constexpr Colour kRed = RGB(200, 0, 0);

class CircleToolTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kCircleTool);
  }
  void setBorder(double size) { main->state().SelectorValue[6].Value = size; }
  void zoomTo(int percent) {
    while (doc->model().ZoomPercent < percent) doc->changeZoom(true, 0, 0);
  }
  // The ellipse inscribed in the box (image pixels, right and bottom
  // exclusive), drawn with a black pen of the given width on a white image
  // of the document's size.
  std::string ellipse(const QRect& box, int penWidth) const {
    Surface expected(FrameKind::None, doc->model().Buffer.ScaleWidth(),
                     doc->model().Buffer.ScaleHeight());
    expected.DrawWidth = penWidth;
    expected.ForeColor = kBlack;
    RoundRect(expected, box.left(), box.top(), box.right() + 1, box.bottom() + 1, box.width(),
              box.height());
    return pixels(expected);
  }
};

// The band follows the drag; its last extent, not the release position,
// gives the box, converted back to image pixels and rounded (halves to
// even). Wherever the box lies, the figure is the ellipse inscribed in it.
TEST_F(CircleToolTest, TheLastBandGivesTheBoxOfTheEllipse) {
  struct Case {
    const char* name;
    int zoom;
    QPointF pressAt, lastMove, releaseAt;
    QRectF band;  // canvas pixels
    QRect box;    // image pixels
  };
  const Case cases[] = {
      {"press (10, 10), drag to (50, 30)",
       200,
       {21, 21},
       {101, 61},
       {121, 81},
       {20, 20, 80, 40},
       QRect(QPoint(10, 10), QPoint(49, 29))},
      // 41 x 21 canvas pixels: right 30.5 rounds to 30, bottom 20.5 to 20.
      {"band of 41 x 21",
       200,
       {62, 42},
       {21, 21},
       {21, 21},
       {20, 20, 41, 21},
       QRect(QPoint(10, 10), QPoint(29, 19))},
      {"left and top outside",
       100,
       {6.5, 4.5},
       {-3.5, -1.5},
       {-3.5, -1.5},
       {-4, -2, 10, 6},
       QRect(QPoint(-4, -2), QPoint(5, 3))},
      {"far outside",
       100,
       {20.5, 14.5},
       {-40000, -40000},
       {0, 0},
       {-32768, -32768, 32788, 32782},
       QRect(QPoint(-32768, -32768), QPoint(19, 13))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(60, 36);
    zoomTo(c.zoom);
    setBorder(2.5);
    press(c.pressAt.x(), c.pressAt.y());
    move(c.lastMove.x(), c.lastMove.y());
    const ShapeOverlay& band = doc->overlays().DrawCircle;
    EXPECT_TRUE(band.Visible);
    EXPECT_EQ(QRectF(band.Left, band.Top, band.Width, band.Height), c.band);
    release(c.releaseAt.x(), c.releaseAt.y());
    EXPECT_FALSE(band.Visible);
    EXPECT_EQ(pixels(doc->model().Buffer), ellipse(c.box, 2));
  }
}

// "Fill Only" is one colour, the foreground, with no sign of the background
// or the border size; "Border and Fill" fills with the background colour.
TEST_F(CircleToolTest, StyleDecidesTheInsideAndTheOutline) {
  struct Case {
    int style;
    Colour inside, outline, besideTheBox;  // the 3-pixel pen reaches beside it
  };
  const Case cases[] = {
      {0, kWhite, kBlack, kBlack},
      {1, kRed, kBlack, kBlack},
      {2, kBlack, kBlack, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    open(13, 9);
    main->SelColor[1]->setBackColor(kRed);
    SetShapeStyle(main->state(), main->controls(), c.style);
    setBorder(3);
    drag({{2.5, 1.5}, {10.5, 7.5}});  // the box (2, 1) to (10, 7), exclusive
    EXPECT_EQ(GetPixel(doc->model().Buffer, 6, 4), c.inside);
    EXPECT_EQ(GetPixel(doc->model().Buffer, 2, 4), c.outline);
    EXPECT_EQ(GetPixel(doc->model().Buffer, 1, 4), c.besideTheBox);
  }
}

// A band move repaints only where the band was and is: the outline's strips,
// which must hold every canvas pixel the band inverts (or a stale outline
// stays on the screen), and not the inside of a large band.
TEST_F(CircleToolTest, TheBandsRepaintCoversItsOutlineAndNotItsInside) {
  struct Case {
    const char* name;
    QPointF pressAt, moveTo;
  };
  const Case cases[] = {
      {"inside", {9, 7}, {101, 71}},          {"flat", {9, 30}, {101, 33}},
      {"narrow", {50, 7}, {53, 71}},          {"crossing left and top", {91, 61}, {-31, -25}},
      {"far outside", {61, 41}, {40000, 71}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(60, 40);
    zoomTo(200);
    const CanvasView& canvas = *doc->PaintArea;
    const QRect inner(0, 0, canvas.innerWidth(), canvas.innerHeight());
    const QImage plain = canvas.render(inner);
    press(c.pressAt.x(), c.pressAt.y());
    move(c.moveTo.x(), c.moveTo.y());
    const QImage banded = canvas.render(inner);
    const QRegion repainted = overlayRegion(doc->overlays().DrawCircle, canvas.rect());
    int inverted = 0;
    for (int y = 0; y < inner.height(); ++y) {
      const auto* before = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
      const auto* after = reinterpret_cast<const QRgb*>(banded.constScanLine(y));
      for (int x = 0; x < inner.width(); ++x)
        if (before[x] != after[x]) {
          ++inverted;
          EXPECT_TRUE(repainted.contains(QPoint(x + 1, y + 1))) << x << ", " << y;
        }
    }
    EXPECT_GT(inverted, 0);
    release(c.moveTo.x(), c.moveTo.y());
  }
  open(60, 40);
  zoomTo(200);
  press(9, 7);
  move(101, 71);
  EXPECT_FALSE(
      overlayRegion(doc->overlays().DrawCircle, doc->PaintArea->rect()).contains(QPoint(55, 39)));
}

TEST_F(CircleToolTest, AClickDrawsNothing) {
  open(8, 6);
  SetShapeStyle(main->state(), main->controls(), 2);
  click(3.5, 2.5);
  EXPECT_EQ(inked(doc->model().Buffer), 0);
}

// While a selection floats the ellipse lands in the selection's own pixels:
// the same pixels it would have on the image, cut at the selection's edges.
TEST_F(CircleToolTest, DrawsIntoTheFloatingSelectionAsOnTheImage) {
  open(16, 12);
  drag({{2.5, 1.5}, {13.5, 10.5}});
  const std::string onImage = pixels(doc->model().Buffer, 4, 3, 6, 5);
  doc->model().Buffer.Cls();
  Surface& selection = doc->model().BufferSelected;
  selection.Move(4.5, 3, 6, 5);  // the whole-pixel origin is (4, 3)
  selection.Cls();
  doc->model().SelectArea.Visible = true;
  drag({{2.5, 1.5}, {13.5, 10.5}});
  EXPECT_EQ(pixels(selection), onImage);
  EXPECT_EQ(pixels(doc->model().Buffer, 4, 3, 6, 5), onImage);
  EXPECT_EQ(pixels(doc->model().Buffer, 0, 0, 16, 3),
            rows({"................", "................", "................"}));
}

TEST_F(CircleToolTest, AnEllipseLeftByATypedToolLetterDrawsNothing) {
  open(10, 8);
  press(2.5, 2.5);
  move(7.5, 6.5);
  doc->Form_KeyDown(Qt::Key_S);
  EXPECT_FALSE(doc->overlays().DrawCircle.Visible);
  release(7.5, 6.5);
  EXPECT_EQ(inked(doc->model().Buffer), 0);
}

}  // namespace
}  // namespace pm::test
