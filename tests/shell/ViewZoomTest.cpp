/*
 * Drives a main window and its image documents through zoom actions, direct zoom calls and canvas
 * mouse handlers, then reads back the zoom level, the canvas size and rendered pixels. The tests
 * start from the fixture's window, create a document, change its zoom or buffer, and compare what
 * PaintArea renders with values worked out by hand or by a plain reduction of the same buffer.
 * Zoom is kept as a percentage in the document's model, and the later tests check which level is
 * chosen when an image is fitted to its window. Buffer edits made here are followed by a refresh
 * or by showing the document before the canvas is read.
 */
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "image/Resample.h"
#include "image/ZoomSteps.h"
#include "platform/Raster.h"
#include "shell/files/DocumentFiles.h"
#include "shell/view/CanvasView.h"
#include "support/MainWindowFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

using ViewZoom = MainWindowTest;

TEST_F(ViewZoom, VerStepsThroughTheLevelsBelowAndAbove100) {
  frmPaint* doc = newImage(400, 300);
  // Below 100 % the canvas is the reduced picture: 400 / 3 takes 134 pixels.
  const struct {
    double level;
    int canvasWidth;
  } expectedOut[] = {{200.0 / 3, 267}, {50, 200}, {100.0 / 3, 134}, {25, 100}, {10, 40},
                     {5, 20},          {2, 8},    {1, 4},           {1, 4}};
  // The last two rows are both 1 %: a further zoom out at the lowest level must leave the zoom
  // where it is.
  for (const auto& out : expectedOut) {
    main->ZoomOutItem->trigger();
    EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, out.level);
    // The outer width counts two pixels more than the picture, so 267 is expected as 269.
    EXPECT_EQ(doc->PaintArea->outerWidth(), out.canvasWidth + 2);
  }
  // Five steps up from 1 % pass 2, 5, 10 and 25 and end at 33.3; the next four pass 50, 66.7 and
  // 100 and end at 200.
  for (int i = 0; i < 5; ++i) main->ZoomInItem->trigger();
  EXPECT_EQ(doc->windowTitle(), QStringLiteral("Untitled - 33.3%"));
  for (int i = 0; i < 4; ++i) main->ZoomInItem->trigger();
  EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, 200);
  main->ActualSizeItem->trigger();
  EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, 100);
  EXPECT_EQ(main->ZoomInItem->shortcut(), QKeySequence(QStringLiteral("Ctrl++")));
  EXPECT_EQ(main->ZoomOutItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+-")));
  EXPECT_EQ(main->FitItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
  EXPECT_EQ(main->ActualSizeItem->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
}

// Ctrl+' shows the pixel grid in the canvas from 400 % up, on every open
// image, and never in the image or its file.
TEST_F(ViewZoom, TheGridShowsInTheCanvasFrom400PercentButNotInTheFile) {
  frmPaint* doc = newImage(6, 4);
  const auto type = [] {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Apostrophe, Qt::ControlModifier);
    QApplication::processEvents();
  };
  // Renders a single canvas pixel and masks off its alpha byte, so the result compares directly
  // with plain RGB values.
  const auto canvasAt = [&](int x, int y) {
    return doc->PaintArea->render(QRect(x, y, 1, 1)).pixel(0, 0) & 0xffffff;
  };
  const QRgb white = 0xffffff, line = 0x7f7f7f;
  type();
  EXPECT_TRUE(main->GridItem->isChecked());
  const struct {
    double zoom;
    QRgb onLine;
  } cases[] = {{800, line}, {400, line}, {300, white}, {100, white}, {50, white}};
  for (const auto& c : cases) {
    doc->setZoom(c.zoom, 0, 0);
    const int z = doc->PaintArea->magnification();
    // At 800 % z is 8, so this reads (8, 9): on the vertical line, but one pixel below the
    // horizontal line at y = 8.
    EXPECT_EQ(canvasAt(z, z + 1), c.onLine) << c.zoom;  // the second column's first
    // One pixel right of the vertical line and one above the horizontal one, (9, 7) at 800 %, so
    // neither line may colour it.
    EXPECT_EQ(canvasAt(z + 1, z - 1), white) << c.zoom;
    EXPECT_EQ(canvasAt(0, 1), white) << c.zoom;  // no line at the image's edge
  }
  // The loop ended at 50 %, where no grid shows; the save has to happen while the grid is visible
  // to prove anything.
  doc->setZoom(800, 0, 0);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("grid.png"));
  ASSERT_TRUE(saveDocumentAs(*doc, path));
  const QImage saved(path);
  ASSERT_EQ(saved.size(), QSize(6, 4));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) ASSERT_EQ(saved.pixel(x, y) & 0xffffff, white) << x << "," << y;
  // A selection's edge on a grid line shows the image pixel inverted: black
  // on this white image, not the grid's grey inverted into grey again.
  main->SelectTool(kSelectAreaTool);
  // Mouse positions are canvas pixels: at 800 % the drag runs from image pixel (1, 1) to (4, 3),
  // so the top edge lies at y = 8, on a grid line, from x = 8 up to 40.
  doc->PaintArea_MouseDown(Qt::LeftButton, 12, 12);
  doc->PaintArea_MouseMove(Qt::LeftButton, 36, 28);
  doc->PaintArea_MouseUp(Qt::LeftButton, 36, 28);
  ASSERT_TRUE(doc->model().SelectArea.Visible);
  // One black pixel is enough, since the edge need not be black along its whole length.
  int blackOnTheTopEdge = 0;
  for (int x = 8; x < 40; ++x) blackOnTheTopEdge += canvasAt(x, 8) == 0;
  EXPECT_GT(blackOnTheTopEdge, 0);
  type();
  EXPECT_FALSE(main->GridItem->isChecked());
  EXPECT_EQ(canvasAt(8, 9), white);
}

TEST_F(ViewZoom, FitShowsTheWholeImageInTheWindow) {
  frmPaint* doc = newImage(400, 300);
  const struct {
    QSize window;
    // At 300 x 200 the 66.7 % level would need 267 x 200 plus the border, which is too high, so 50
    // % is expected. 419 x 319 leaves 19 pixels each way around the full-size picture.
    double level;
  } cases[] = {{{300, 200}, 50}, {{200, 100}, 25}, {{1000, 700}, 200}, {{419, 319}, 100}};
  for (const auto& c : cases) {
    doc->resize(c.window);
    // The layout is brought up to date with the new size before the fit measures the room.
    doc->layoutPass();
    main->FitItem->trigger();
    EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, c.level) << c.window.width();
    EXPECT_EQ(doc->HScroll1->maximum(), 0) << c.window.width();
    EXPECT_EQ(doc->VScroll1->maximum(), 0) << c.window.width();
  }
}

TEST_F(ViewZoom, TheMagnifierGoesTo100FromBelow) {
  frmPaint* doc = newImage(400, 300);
  doc->setZoom(25, 0, 0);
  // Zooming out with the magnifier changes nothing at 25 % or at 100 %, while zooming in from 25 %
  // jumps straight to 100 %, past the levels that the menu steps through.
  doc->changeZoom(false, 5, 5);
  EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, 25);
  doc->changeZoom(true, 5, 5);
  EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, 100);
  doc->changeZoom(false, 5, 5);
  EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, 100);
}

// Each screen pixel shows the average of the image pixels it covers, and a
// change reaches the view through the changed rectangle alone.
TEST_F(ViewZoom, BelowActualSizeTheViewAveragesTheCoveredPixels) {
  frmPaint* doc = newImage(6, 3);
  for (int y = 0; y < 3; ++y) SetPixelV(doc->model().Buffer, 1, y, kBlack);  // a one-pixel line
  RefreshView(doc->model(), doc->model().Buffer, 0, 0, doc->model().ZoomPercent);
  doc->setZoom(100.0 / 3, 0, 0);
  QImage shown = doc->PaintArea->render(QRect(0, 0, 2, 1));
  // Three of the nine covered pixels are black: 6 x 255 / 9 = 170.
  EXPECT_EQ(shown.pixel(0, 0), qRgb(170, 170, 170));
  EXPECT_EQ(shown.pixel(1, 0), qRgb(255, 255, 255));
  SetPixelV(doc->model().Buffer, 4, 1, kBlack);
  // The rectangle names the one changed image pixel, in image coordinates; the screen pixel that
  // covers it must still be averaged over its full 3 x 3 block.
  RefreshView(doc->model(), doc->model().Buffer, 0, 0, doc->model().ZoomPercent, QRect(4, 1, 1, 1));
  shown = doc->PaintArea->render(QRect(0, 0, 2, 1));
  EXPECT_EQ(shown.pixel(1, 0), qRgb(227, 227, 227));  // 8 x 255 / 9, rounded
}

// A panorama fits whole at 1 %; the view there and at the levels next to it
// is the area average of the image, strokes included.
TEST_F(ViewZoom, AVeryWidePictureFitsWholeAtOnePercent) {
  main->resize(1000, 800);
  frmPaint* doc = main->createDocument();
  ASSERT_TRUE(doc->setImageSize(60000, 120));
  Surface& buffer = doc->model().Buffer;
  // A black dot in each seventh column, its row cycling through the height, gives neighbouring
  // blocks differing content, so a misplaced or skipped block would show.
  for (int x = 0; x < 60000; x += 7) SetPixelV(buffer, x, x % 120, kBlack);
  doc->model().recordState(QStringLiteral("Pattern"), false);
  main->showDocument(doc);
  doc->fitToWindow();
  ASSERT_DOUBLE_EQ(doc->model().ZoomPercent, 1);
  EXPECT_EQ(doc->PaintArea->outerWidth(), 600 + 2);
  // The expected picture is reduced afresh from the live buffer at 1/den on each call, so strokes
  // added between calls are included.
  const auto expectShownAsReduced = [&](int den) {
    const QImage& image = buffer.image();
    QImage reduced(reducedSize(image.size(), 1, den), QImage::Format_RGB32);
    reduceAreaPlain(image, 1, den, reduced, reduced.rect());
    EXPECT_EQ(doc->PaintArea->render(reduced.rect()), reduced) << den;
  };
  expectShownAsReduced(100);
  for (int y = 0; y < 120; ++y) SetPixelV(buffer, 31234, y, kBlack);
  // A one-column change at x = 31234 falls in screen column 312 at 1 %, which covers image columns
  // 31200 to 31299.
  RefreshView(doc->model(), buffer, 0, 0, 1, QRect(31234, 0, 1, 120));
  expectShownAsReduced(100);
  // The next levels are 2 % and 5 %, hence the divisors 50 and 20.
  main->ZoomInItem->trigger();
  expectShownAsReduced(50);
  main->ZoomInItem->trigger();
  expectShownAsReduced(20);
}

TEST_F(ViewZoom, ALargePictureOpensFittedInTheWholeWorkspace) {
  main->resize(1000, 800);
  QMdiArea* area = main->workspace();
  // Measured before the document is shown, as the size its frame must then fill.
  const QSize workspace = area->viewport()->size();
  frmPaint* doc = main->createDocument();
  ASSERT_TRUE(doc->setImageSize(3000, 2000));
  main->showDocument(doc);
  EXPECT_EQ(doc->frameWindow()->geometry(), QRect(QPoint(0, 0), workspace));
  EXPECT_LT(doc->model().ZoomPercent, 100);
  // The expected level is computed from the room the shown view really has, with 100 as the upper
  // limit.
  EXPECT_DOUBLE_EQ(doc->model().ZoomPercent, fitZoomLevel({3000, 2000}, doc->viewRoom(), 100));
  EXPECT_EQ(doc->HScroll1->maximum(), 0);
  EXPECT_EQ(doc->VScroll1->maximum(), 0);
  // A picture that fits opens at 100 % as always.
  frmPaint* small = main->createDocument();
  ASSERT_TRUE(small->setImageSize(200, 100));
  main->showDocument(small);
  EXPECT_DOUBLE_EQ(small->model().ZoomPercent, 100);
}

}  // namespace
}  // namespace pm::test
