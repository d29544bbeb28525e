/*
 * Checks the geometry of a document window: where the canvas lies, how far the scroll bars reach,
 * what zooming does to both, and which pixels are drawn. Most tests zoom or resize the document
 * and then read the canvas, the scroll bars and the model; after a resize, layoutPass is called
 * first so that the positions are up to date. Two sums run through the numbers: the canvas is the
 * image times the zoom plus 2 pixels, one on each side, and the viewport is the window less 17
 * pixels for a scroll bar.
 */
#include <QApplication>
#include <QScrollBar>

#include "platform/Raster.h"
#include "shell/view/CanvasView.h"
#include "support/MainWindowFixture.h"

namespace pm::test {
namespace {

using DocumentViewTest = MainWindowTest;

TEST_F(DocumentViewTest, CanvasIsCentredWhenTheWindowIsLarger) {
  frmPaint* doc = newImage(400, 300);
  ASSERT_NE(doc, nullptr);
  doc->resize(700, 500);
  doc->layoutPass();
  // Viewport 683 x 483; canvas 402 x 302.
  EXPECT_EQ(doc->PaintArea->x(), (683 - 402) / 2);
  // The odd pixel left over goes to the far side: (483 - 302) / 2 is 181 / 2, which integer
  // division makes 90.
  EXPECT_EQ(doc->PaintArea->y(), (483 - 302) / 2);
  EXPECT_EQ(doc->HScroll1->maximum(), 0);
  EXPECT_EQ(doc->VScroll1->maximum(), 0);
}

TEST_F(DocumentViewTest, LargerCanvasScrollsWithTheViewportAsPage) {
  frmPaint* doc = newImage(400, 300);
  doc->resize(300, 200);
  doc->layoutPass();
  EXPECT_EQ(doc->Back->width(), 283);
  // The range is the part of the canvas that does not fit, here 119, so at the maximum the
  // canvas's right edge meets the viewport's.
  EXPECT_EQ(doc->HScroll1->maximum(), 402 - 283);
  EXPECT_EQ(doc->HScroll1->pageStep(), 283);
  EXPECT_EQ(doc->HScroll1->singleStep(), 1);
  EXPECT_EQ(doc->VScroll1->maximum(), 302 - 183);
  // The scroll value is the canvas's offset with the sign turned, and moving one bar leaves the
  // other direction alone.
  doc->HScroll1->setValue(50);
  EXPECT_EQ(doc->PaintArea->x(), -50);
  EXPECT_EQ(doc->PaintArea->y(), 0);
}

TEST_F(DocumentViewTest, CanvasExactlyAsWideAsTheViewportScrollsWithMaximumZero) {
  frmPaint* doc = newImage(400, 300);
  // The border case between centring and scrolling: the viewport comes out at exactly 402. The
  // page step of 402 shows that the bar is set up as for scrolling, though there is nowhere to go.
  doc->resize(402 + frmPaint::kScrollBarSize, 200);
  doc->layoutPass();
  EXPECT_EQ(doc->Back->width(), 402);
  EXPECT_EQ(doc->HScroll1->maximum(), 0);
  EXPECT_EQ(doc->HScroll1->pageStep(), 402);
  EXPECT_EQ(doc->PaintArea->x(), 0);
}

TEST_F(DocumentViewTest, ZoomStepResizesCanvasAndKeepsTheClickedPlace) {
  frmPaint* doc = newImage(400, 300);
  doc->resize(561, 312);  // viewport 544 x 295
  doc->layoutPass();
  // The place is given in canvas pixels at the old zoom: 300 of 400 across and 150 of 300 down.
  // The same fractions of the new scroll ranges give the values expected below.
  doc->changeZoom(true, 300, 150);
  EXPECT_EQ(doc->model().ZoomPercent, 200);
  EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 200%"));
  EXPECT_EQ(doc->PaintArea->width(), 802);
  EXPECT_EQ(doc->PaintArea->height(), 602);
  // The click was at 3/4 of the width and half the height of the old canvas.
  EXPECT_EQ(doc->HScroll1->maximum(), 802 - 544);
  EXPECT_EQ(doc->HScroll1->value(), 194);  // 258 * 0.75 = 193.5, rounded to even
  // The range is 602 - 295 = 307, and its half is rounded to even like the one above.
  EXPECT_EQ(doc->VScroll1->value(), 154);  // 307 * 0.5 = 153.5
  EXPECT_EQ(doc->PaintArea->x(), -194);
  EXPECT_EQ(doc->PaintArea->y(), -154);

  doc->changeZoom(true, 0, 0);
  EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 300%"));
}

// Repeated steps about one image point keep it under the pointer, also where
// the zoomed canvas is wider or taller than 16 bits reach (36000 pixels).
TEST_F(DocumentViewTest, ZoomStepKeepsTheClickedPointUnderThePointer) {
  struct Case {
    int width, height, fromZoom;
    bool zoomIn;
  };
  const Case cases[] = {
      {400, 300, 200, true},    // small canvases, as before
      {6000, 600, 600, true},   // 36000 -> 42000 wide
      {6000, 600, 700, false},  // 42000 -> 36000 wide
      {600, 4000, 900, true},   // 36000 -> 40000 tall
      {600, 4000, 1000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " from " << c.fromZoom);
    frmPaint* doc = newImage(c.width, c.height);
    // The point is kept in image pixels, since its canvas position changes with each step. It lies
    // off the centre, at different fractions across and down, so mixing up the two directions
    // would show.
    const double u = c.width * 0.6, v = c.height * 0.7;  // the image point clicked
    const auto click = [&](bool zoomIn) {
      const double z = doc->model().ZoomPercent / 100;
      doc->changeZoom(zoomIn, u * z, v * z);
    };
    // Where the point shows in the viewport.
    const auto shown = [&] {
      const double z = doc->model().ZoomPercent / 100;
      // The added 1 is the canvas's border, which lies before the first image pixel and does not
      // grow with the zoom.
      return QPointF(doc->PaintArea->x() + 1 + u * z, doc->PaintArea->y() + 1 + v * z);
    };
    while (doc->model().ZoomPercent < c.fromZoom) click(true);
    const QPointF before = shown();
    click(c.zoomIn);
    // Makes sure that the step took place; a zoom that did nothing would also leave the point
    // where it was.
    ASSERT_EQ(doc->model().ZoomPercent, c.fromZoom + (c.zoomIn ? 100 : -100));
    // Scroll bars hold whole pixels, so the point may shift by up to one.
    EXPECT_NEAR(shown().x(), before.x(), 1);
    EXPECT_NEAR(shown().y(), before.y(), 1);
  }
}

TEST_F(DocumentViewTest, ZoomStaysWithinItsLimits) {
  frmPaint* doc = newImage(20, 10);
  doc->changeZoom(false, 5, 5);
  EXPECT_EQ(doc->model().ZoomPercent, 100);
  // Twelve steps of 100 from 100 would give 1300; the zoom stops at 1000, where the canvas is 20 *
  // 10 + 2 = 202 wide.
  for (int i = 0; i < 12; ++i) doc->changeZoom(true, 5, 5);
  EXPECT_EQ(doc->model().ZoomPercent, 1000);
  EXPECT_EQ(doc->PaintArea->width(), 202);
  EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 1000%"));
  doc->changeZoom(false, 5, 5);
  EXPECT_EQ(doc->model().ZoomPercent, 900);
}

TEST_F(DocumentViewTest, ClickBeyondTheCanvasEdgeKeepsScrollWithinRange) {
  frmPaint* doc = newImage(400, 300);
  // The place is outside the 400 x 300 canvas on both axes, to the right and above. The scroll
  // values are held at the ends of their ranges, the maximum across and 0 down.
  doc->changeZoom(true, 2000, -1);
  EXPECT_EQ(doc->HScroll1->value(), doc->HScroll1->maximum());
  EXPECT_EQ(doc->VScroll1->value(), 0);
}

TEST_F(DocumentViewTest, CanvasShowsImagePixelsAtTheZoom) {
  frmPaint* doc = newImage(4, 3);
  SetPixelV(doc->model().Buffer, 1, 0, RGB(255, 0, 0));
  SetPixelV(doc->model().Buffer, 3, 2, RGB(0, 0, 255));
  doc->changeZoom(true, 0, 0);
  doc->changeZoom(true, 0, 0);  // 300 %
  // The rectangle is counted in zoomed image pixels without the border, so 12 x 9 covers the whole
  // 4 x 3 image at 300 % and view pixel x comes from image pixel x / 3.
  const QImage view = doc->PaintArea->render(QRect(0, 0, 12, 9));
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 12; ++x)
      EXPECT_EQ(fromQRgb(view.pixel(x, y)), doc->model().Buffer.Point(x / 3, y / 3))
          << x << "," << y;
}

TEST_F(DocumentViewTest, HugeZoomedCanvasRendersOnlyTheAskedPart) {
  frmPaint* doc = newImage(4000, 3000);
  doc->setZoom(100, 0, 0);  // it opened fitted to the workspace
  SetPixelV(doc->model().Buffer, 3999, 2999, RGB(0, 255, 0));
  // Nine steps from 100 lead to 1000, which makes the canvas 4000 * 10 + 2 = 40002 wide.
  for (int i = 0; i < 9; ++i) doc->changeZoom(true, 4000, 3000);
  EXPECT_EQ(doc->PaintArea->width(), 40002);
  // At ten times the size, the last image pixel fills exactly these 10 x 10 pixels, so both
  // corners must be green. Asking for the part alone avoids an image of 40000 x 30000.
  const QImage corner = doc->PaintArea->render(QRect(39990, 29990, 10, 10));
  EXPECT_EQ(fromQRgb(corner.pixel(9, 9)), RGB(0, 255, 0));
  EXPECT_EQ(fromQRgb(corner.pixel(0, 0)), RGB(0, 255, 0));
}

TEST_F(DocumentViewTest, ScrollingMovesTheCanvasAtOnce) {
  frmPaint* doc = newImage(400, 300);
  doc->changeZoom(true, 0, 0);
  doc->HScroll1->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(doc->PaintArea->x(), -doc->HScroll1->value());
  // Without this the comparison above would also hold if nothing had scrolled and both were 0.
  EXPECT_GT(doc->HScroll1->value(), 0);
}

TEST_F(DocumentViewTest, RefreshViewWritesTheFloatingSelectionIntoBuffer) {
  frmPaint* doc = newImage(6, 5);
  Surface& sel = doc->model().BufferSelected;
  sel.setInnerSize(3, 2);
  sel.setBackColor(RGB(255, 0, 0));
  // The selection's place is given in image pixels: with a size of 3 x 2 it covers columns 2 to 4
  // and rows 1 and 2.
  sel.Left = 2;
  sel.Top = 1;
  RefreshView(doc->model(), doc->model().Buffer, 0, 0, 100);
  EXPECT_EQ(doc->model().Buffer.Point(2, 1), kWhite) << "hidden selection is not composed";

  doc->model().SelectArea.Visible = true;
  RefreshView(doc->model(), doc->model().Buffer, 0, 0, 100);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x) {
      // The far edges are left out, so exactly six pixels turn red and the others must stay white.
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(doc->model().Buffer.Point(x, y), inside ? RGB(255, 0, 0) : kWhite) << x << "," << y;
    }
}

TEST_F(DocumentViewTest, RealignZoomMovesTheSelectionOutlineWithTheZoom) {
  frmPaint* doc = newImage(40, 30);
  doc->model().BufferSelected.setInnerSize(10, 5);
  doc->model().BufferSelected.Left = 3;
  doc->model().BufferSelected.Top = 4;
  doc->model().SelectArea.Visible = true;
  doc->changeZoom(true, 0, 0);
  // The outline is in zoomed pixels while BufferSelected stays in image pixels: at 200 % the place
  // 3, 4 becomes 6, 8 and the width 10 becomes 20. SelectionX and SelectionY follow the outline.
  EXPECT_EQ(doc->model().SelectArea.Left, 6);
  EXPECT_EQ(doc->model().SelectArea.Top, 8);
  EXPECT_EQ(doc->model().SelectArea.Width, 20);
  EXPECT_EQ(doc->model().SelectionX, 6);
  EXPECT_EQ(doc->model().SelectionY, 8);
}

TEST_F(DocumentViewTest, SelectionPositionFollowsTheZoomBeyondSixteenBits) {
  frmPaint* doc = newImage(4000, 3);
  doc->setZoom(100, 0, 0);  // it opened fitted to the workspace
  doc->model().BufferSelected.setInnerSize(10, 2);
  doc->model().BufferSelected.Left = 3500;
  doc->model().SelectArea.Visible = true;
  for (int i = 0; i < 9; ++i) doc->changeZoom(true, 0, 0);
  // 3500 * 10 is 35000, above 32767, the most a signed 16-bit number holds; a narrower type
  // anywhere on the way would give another value.
  EXPECT_EQ(doc->model().SelectArea.Left, 35000);
  EXPECT_EQ(doc->model().SelectionX, 35000);
}

}  // namespace
}  // namespace pm::test
