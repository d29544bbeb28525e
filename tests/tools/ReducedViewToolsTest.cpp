#include <QApplication>
#include <QTest>

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "platform/PictureBox.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextBox.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

// Below 100 % each canvas pixel shows a block of image pixels, and the tools
// reach the first pixel of the block under the pointer. Canvas positions here
// are whole, as the window system delivers them.
namespace pm::test {
namespace {

constexpr double kThird = 100.0 / 3;
constexpr double kTwoThirds = 200.0 / 3;

class ReducedViewTools : public CanvasTest {
 protected:
  // An image whose every pixel tells its place: red is x, green is y.
  void openPlaces(int width, int height, double zoom) {
    open(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) SetPixelV(doc->model().Buffer, x, y, RGB(x, y, 77));
    doc->setZoom(zoom, 0, 0);
  }
  // The image pixel an eyedropper click at a canvas position picks.
  QPoint picked(double x, double y) {
    main->SelectTool(kEyedropperTool);
    click(x, y);
    const Colour c = main->SelColor[0]->BackColor();
    return {redOf(c), greenOf(c)};
  }
};

TEST_F(ReducedViewTools, APointerReachesTheFirstImagePixelOfTheBlockUnderIt) {
  struct Case {
    double zoom;
    int canvas, image;
  };
  const Case cases[] = {
      {kThird, 33, 99},   {kThird, 1, 3},     {kThird, 32, 96},   {kTwoThirds, 1, 1},
      {kTwoThirds, 2, 3}, {kTwoThirds, 5, 7}, {kTwoThirds, 6, 9}, {kTwoThirds, 66, 99},
      {10, 9, 90},        {25, 3, 12},        {50, 49, 98},       {100, 10, 10},
      {100, 11, 10},      {200, 7, 3},        {200, 6, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " %, canvas " << c.canvas);
    openPlaces(100, 100, c.zoom);
    EXPECT_EQ(picked(c.canvas, c.canvas), QPoint(c.image, c.image));
  }
}

// The canvas is as large as the reduced picture: its last column and row
// show, and a click there reaches the image's last column and row.
TEST_F(ReducedViewTools, TheLastReducedColumnAndRowShowAndReachTheImageEdge) {
  struct Case {
    QSize image;
    double zoom;
    QSize canvas;
  };
  const Case cases[] = {{{7, 4}, kThird, {3, 2}},
                        {{5, 3}, 50, {3, 2}},
                        {{21, 11}, 10, {3, 2}},
                        {{9, 5}, 25, {3, 2}},
                        {{4, 7}, kTwoThirds, {3, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.image.width() << " x " << c.image.height() << " at " << c.zoom << " %");
    openPlaces(c.image.width(), c.image.height(), c.zoom);
    ASSERT_EQ(QSize(doc->PaintArea->innerWidth(), doc->PaintArea->innerHeight()), c.canvas);
    const QPoint last(c.canvas.width() - 1, c.canvas.height() - 1);
    EXPECT_EQ(picked(last.x(), last.y()), QPoint(c.image.width() - 1, c.image.height() - 1));
    // The last block of each case holds the image's corner pixel alone, so
    // the canvas's corner shows that pixel's colour.
    SetPixelV(doc->model().Buffer, c.image.width() - 1, c.image.height() - 1, kBlack);
    RefreshView(doc->model(), doc->model().Buffer, 0, 0, c.zoom);
    EXPECT_EQ(doc->PaintArea->render(QRect(last, QSize(1, 1))).pixel(0, 0), qRgb(0, 0, 0));
  }
}

class ReducedViewText : public ReducedViewTools {
 protected:
  void typeInBox(const QString& keys) {
    for (QChar c : keys) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
  }
  void apply() { QTest::mouseClick(main->controls()->CmdButton[0], Qt::LeftButton, {}, {5, 5}); }
  // The image as printing the text by hand at (x0, y0) makes it.
  Surface printed(const QString& text, int x0, int y0) {
    Surface expected(FrameKind::None, doc->model().Buffer.ScaleWidth(),
                     doc->model().Buffer.ScaleHeight(), kWhite);
    expected.font = doc->model().Buffer.font;
    expected.ForeColor = doc->model().Buffer.ForeColor;
    expected.CurrentX = x0;
    expected.CurrentY = y0;
    expected.Print(text);
    return expected;
  }
};

// The box opens on the clicked canvas pixel and the text lands on the image
// pixel that click reaches.
TEST_F(ReducedViewText, TheTextLandsOnTheClickedPixel) {
  struct Case {
    double zoom;
    QPoint canvas, image;
  };
  const Case cases[] = {{25, {3, 2}, {12, 8}},
                        {10, {2, 1}, {20, 10}},
                        {kThird, {5, 4}, {15, 12}},
                        {50, {7, 3}, {14, 6}},
                        {kTwoThirds, {5, 3}, {7, 4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " %");
    open(60, 40);
    doc->setZoom(c.zoom, 0, 0);
    main->SelectTool(kTextTool);
    click(c.canvas.x(), c.canvas.y());
    // Canvas pixels start inside the canvas's one-pixel frame.
    EXPECT_EQ(doc->TextInput->pos(), c.canvas + QPoint(1, 1));
    typeInBox(QStringLiteral("Ml"));
    apply();
    EXPECT_EQ(pixels(doc->model().Buffer),
              pixels(printed(QStringLiteral("Ml"), c.image.x(), c.image.y())));
  }
}

}  // namespace
}  // namespace pm::test
