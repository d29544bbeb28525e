#include <QLabel>
#include <QTest>
#include <optional>

#include "platform/PictureBox.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

using CanvasRouting = CanvasTest;

std::optional<QPoint> onlyBlackPixel(const Surface& s) {
  std::optional<QPoint> found;
  for (int y = 0; y < s.ScaleHeight(); ++y)
    for (int x = 0; x < s.ScaleWidth(); ++x)
      if (GetPixel(s, x, y) == kBlack) {
        if (found) return std::nullopt;
        found = QPoint(x, y);
      }
  return found;
}

// Odd canvas columns at 100 % land on the even image column to their left;
// at 200 % three canvas columns can address the same image column.
TEST_F(CanvasRouting, CanvasPositionsReachTheToolAsRoundedImageCoordinates) {
  struct Case {
    int zoom;
    double canvas;
    int image;
  };
  const Case cases[] = {{100, 10, 10}, {100, 11, 10}, {100, 12, 12}, {100, 13, 12},
                        {200, 4, 2},   {200, 5, 2},   {200, 6, 2},   {200, 7, 3}};
  open(20, 20);
  main->SelectTool(kPenTool);
  for (const Case& c : cases) {
    while (doc->model().ZoomPercent < c.zoom) doc->changeZoom(true, 0, 0);
    doc->model().Buffer.Cls();
    click(c.canvas, c.canvas);
    const auto dot = onlyBlackPixel(doc->model().Buffer);
    ASSERT_TRUE(dot) << "zoom " << c.zoom << " canvas " << c.canvas;
    EXPECT_EQ(*dot, QPoint(c.image, c.image)) << "zoom " << c.zoom << " canvas " << c.canvas;
  }
}

TEST_F(CanvasRouting, LabelsShowCanvasPositionsAtActualSizeAndImagePositionsWhenZoomed) {
  open(40, 30);
  move(11, 11);
  EXPECT_EQ(main->lblCoords->text(), QStringLiteral("11, 11"));  // the tool gets 10, 10
  press(11, 11);  // StartX, StartY = 10.5 rounded to even = 10
  move(15.4, 13);
  EXPECT_EQ(main->lblArea->text(), QStringLiteral("5 x 3"));
  release(15.4, 13);
  move(30, 2);  // no button held: the drag size keeps its text
  EXPECT_EQ(main->lblArea->text(), QStringLiteral("5 x 3"));

  doc->changeZoom(true, 0, 0);
  move(7, 5);  // u = 3, v = 2
  EXPECT_EQ(main->lblCoords->text(), QStringLiteral("3, 2"));
  press(4, 4);                                                // u = v = 1.5: StartX = StartY = 2
  move(11, 8);                                                // u = 5, v = 3.5
  EXPECT_EQ(main->lblArea->text(), QStringLiteral("3 x 2"));  // 1.5 rounds to 2
  EXPECT_EQ(main->lblCoords->text(), QStringLiteral("5, 4"));
}

// A release that changes no pixel is no change of the image.
TEST_F(CanvasRouting, RightButtonTakesNoUndoCopyDrawsNothingAndChangesNothing) {
  open(10, 10);
  main->SelectTool(kPenTool);
  click(2.5, 2.5);  // a dot; the undo copy is the blank image
  doc->SetDirtyFalse();
  press(6, 6, Qt::RightButton);
  EXPECT_FALSE(doc->Drawing);
  move(8, 8);
  release(8, 8, Qt::RightButton);
  EXPECT_EQ(inked(doc->model().Buffer), 1);
  EXPECT_EQ(inked(doc->model().Undo), 0);
  EXPECT_FALSE(doc->model().Dirty);
}

// Every left press takes the undo copy, the magnifier's included; its release
// zooms about the pointer, which changes nothing in the image.
TEST_F(CanvasRouting, MagnifierZoomsInOnLeftAndOutOnRightRelease) {
  open(10, 10);
  main->SelectTool(kPenTool);
  click(2.5, 2.5);
  main->SelectTool(kMagnifierTool);
  click(5, 5);
  EXPECT_EQ(inked(doc->model().Undo), 1);
  EXPECT_EQ(doc->model().ZoomPercent, 200);
  EXPECT_EQ(doc->PaintArea->width(), 22);
  EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 200%"));
  doc->SetDirtyFalse();
  click(5, 5, Qt::RightButton);
  EXPECT_EQ(doc->model().ZoomPercent, 100);
  EXPECT_FALSE(doc->model().Dirty);
  EXPECT_EQ(inked(doc->model().Buffer), 1);  // the magnifier never draws
}

TEST_F(CanvasRouting, ZoomLimitsStillRewriteTheZoomLabel) {
  main->lblZoom = new QLabel(main->TopBar);
  open(10, 10);
  main->SelectTool(kMagnifierTool);
  main->lblZoom->clear();
  click(3, 3, Qt::RightButton);
  EXPECT_EQ(doc->model().ZoomPercent, 100);
  EXPECT_EQ(main->lblZoom->text(), QStringLiteral("100 %"));
  for (int i = 0; i < 9; ++i) click(3, 3);
  EXPECT_EQ(doc->model().ZoomPercent, 1000);
  doc->SetDirtyFalse();
  main->lblZoom->clear();
  click(3, 3);
  EXPECT_EQ(doc->model().ZoomPercent, 1000);
  EXPECT_FALSE(doc->model().Dirty);
  EXPECT_EQ(main->lblZoom->text(), QStringLiteral("1000 %"));
}

// Another button during a left drag ends the dispatch of moves, but the left
// release still reaches the tool, which joins it to the last drawn point.
TEST_F(CanvasRouting, AnotherButtonDuringADragStopsTheMovesButNotTheLeftRelease) {
  open(12, 5);
  main->SelectTool(kPenTool);
  move(9, 3);  // no button held: nothing is dispatched
  EXPECT_EQ(inked(doc->model().Buffer), 0);
  press(2, 2);
  press(4, 2, Qt::RightButton);
  move(6, 4);
  release(4, 2, Qt::RightButton);
  EXPECT_EQ(pixels(doc->model().Buffer, 0, 1, 12, 3),
            rows({"............", "..#.........", "............"}));
  release(8, 2);
  EXPECT_EQ(pixels(doc->model().Buffer, 0, 1, 12, 3),
            rows({"............", "..#######...", "............"}));
}

// A tool letter typed with the button held ends the drag there and then,
// finishing what the release would have finished (a change where it changed
// pixels); the release that follows belongs to no tool, least of all the
// magnifier chosen by the letter.
TEST_F(CanvasRouting, TheReleaseOfADragEndedByATypedToolLetterDoesNothing) {
  for (const int tool : {kPenTool, kRectangleTool, kSelectAreaTool, kGradientTool}) {
    SCOPED_TRACE(toolTable()[tool].tooltip);
    open(20, 12);
    main->SelectTool(tool);
    press(3.5, 3.5);
    move(12.5, 8.5);
    QTest::keyClick(doc->PaintArea, Qt::Key_Z);
    ASSERT_EQ(main->state().CurrentTool, kMagnifierTool);
    const std::string drawn = pixels(doc->model().Buffer);
    EXPECT_EQ(doc->model().Dirty, inked(doc->model().Buffer) > 0);
    doc->SetDirtyFalse();

    release(12.5, 8.5);
    EXPECT_EQ(doc->model().ZoomPercent, 100);
    EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 100%"));
    EXPECT_EQ(pixels(doc->model().Buffer), drawn);
    EXPECT_FALSE(doc->model().Dirty);
    // The next drag is the magnifier's own.
    click(5, 5);
    EXPECT_EQ(doc->model().ZoomPercent, 200);
  }
}

TEST_F(CanvasRouting, PenColourIsTheForegroundChipAtEveryPress) {
  open(6, 4);
  main->SelectTool(kPenTool);
  main->SelColor[0]->setBackColor(RGB(200, 30, 10));
  click(2.5, 1.5);
  EXPECT_EQ(GetPixel(doc->model().Buffer, 2, 1), RGB(200, 30, 10));
  EXPECT_EQ(doc->model().BufferSelected.ForeColor, RGB(200, 30, 10));
}

TEST_F(CanvasRouting, CanvasesTakeTheToolCursorWhenSelectedOrOnTheirNextMove) {
  frmPaint* first = open(10, 10);
  frmPaint* second = open(10, 10);
  ASSERT_EQ(main->activeDocument(), second);
  main->SelectTool(kRectangleTool);
  const qint64 rectangle = main->MyCursor[kRectangleTool].pixmap().cacheKey();
  EXPECT_EQ(second->PaintArea->cursor().pixmap().cacheKey(), rectangle);
  EXPECT_FALSE(first->PaintArea->testAttribute(Qt::WA_SetCursor));
  first->PaintArea_MouseMove(Qt::NoButton, 3, 3);
  EXPECT_EQ(first->PaintArea->cursor().pixmap().cacheKey(), rectangle);

  main->SelectTool(kCursorTool);
  EXPECT_FALSE(second->PaintArea->testAttribute(Qt::WA_SetCursor));
  first->PaintArea_MouseMove(Qt::NoButton, 3, 3);
  EXPECT_FALSE(first->PaintArea->testAttribute(Qt::WA_SetCursor));
}

// The option bar's labels stand in for the eyedropper's bar here.
TEST_F(CanvasRouting, EyedropperPreviewsThePixelUnderThePointerInsideTheImageOnly) {
  main->ColorPick = new PictureBox(main->TopBar);
  main->lblRed = new QLabel(main->TopBar);
  main->lblGreen = new QLabel(main->TopBar);
  main->lblBlue = new QLabel(main->TopBar);
  open(10, 8);
  SetPixelV(doc->model().Buffer, 3, 4, RGB(10, 20, 30));
  main->SelectTool(kEyedropperTool);
  move(3.5, 4.5);  // exactly image pixel (3, 4)
  EXPECT_EQ(main->ColorPick->BackColor(), RGB(10, 20, 30));
  EXPECT_EQ(main->lblRed->text() + main->lblGreen->text() + main->lblBlue->text(),
            QStringLiteral("102030"));
  for (const QPointF& outside : {QPointF(-3, 2), QPointF(10.4, 2), QPointF(2, 30)}) {
    move(outside.x(), outside.y());  // 10.4 is u = 9.9, which rounds onto column 10
    EXPECT_EQ(main->lblRed->text(), QStringLiteral("10")) << outside.x() << ", " << outside.y();
  }
}

}  // namespace
}  // namespace pm::test
