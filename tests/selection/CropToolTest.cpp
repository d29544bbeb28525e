/*
 * Drives the crop tool through a document window: a press and a move draw a band on the canvas,
 * the release asks for confirmation, and a Yes cuts the image to the whole pixels the band covers.
 * Letter pictures make the result readable, since the letters left show which rows and columns
 * survived. An answer has to be queued in dialogs before the release, because that is when the
 * question comes up. The step from band to pixels is also checked alone, by calling cropPixels
 * without a drag.
 */
#include <QScrollBar>

#include "selection/SelectionFixture.h"
#include "shell/view/CanvasView.h"
#include "tools/Crop.h"

namespace pm::test {
namespace {

class CropToolTest : public SelectionTest {
 protected:
  // Corners are in image pixels, and the right and lower ends are exclusive: from 1,1 to 3,4 keeps
  // columns 1 and 2 and rows 1 to 3. The answer goes in first because the drag ends with the
  // release that asks.
  void cropDrag(QPointF fromPixel, QPointF toPixel, MsgAnswer answer = MsgAnswer::Yes) {
    main->SelectTool(kCropTool);
    dialogs.answers = {answer};
    drag({{at(fromPixel.x()), at(fromPixel.y())}, {at(toPixel.x()), at(toPixel.y())}});
  }
  QSize imageSize() const { return doc->model().Buffer.image().size(); }
};

TEST_F(CropToolTest, AtTwoHundredPercentTheBandCropsItsImagePixels) {
  open(120, 80);
  // The first two dots are the opposite corners of the part kept: it starts at 10,20 and is 100 by
  // 50, so its last pixel is 109,69.
  SetPixelV(doc->model().Buffer, 10, 20, kBlack);
  SetPixelV(doc->model().Buffer, 109, 69, kBlack);
  SetPixelV(doc->model().Buffer, 110, 70, kBlack);  // just outside
  zoomTo(200);
  main->SelectTool(kCropTool);
  dialogs.answers = {MsgAnswer::Yes};
  // Canvas positions count the one-pixel frame, so 21,41 is 20,40 inside it, which at 200 % is
  // image pixel 10,20.
  press(21, 41);
  move(221, 141);
  EXPECT_TRUE(doc->overlays().CropArea.Visible);
  EXPECT_EQ(QRectF(doc->overlays().CropArea.Left, doc->overlays().CropArea.Top,
                   doc->overlays().CropArea.Width, doc->overlays().CropArea.Height),
            QRectF(20, 40, 200, 100));
  release(221, 141);

  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, "Are you sure you wish to crop?");
  EXPECT_EQ(dialogs.messages[0].title, "Crop?");
  EXPECT_EQ(dialogs.messages[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(dialogs.messages[0].icon, MsgIcon::Warning);
  EXPECT_EQ(imageSize(), QSize(100, 50));
  EXPECT_EQ(GetPixel(doc->model().Buffer, 0, 0), kBlack);
  EXPECT_EQ(GetPixel(doc->model().Buffer, 99, 49), kBlack);
  EXPECT_EQ(inked(doc->model().Buffer), 2);
  EXPECT_EQ(doc->PaintArea->size(), QSize(202, 102));
  EXPECT_EQ(doc->model().ZoomPercent, 200);
  EXPECT_TRUE(doc->windowTitle().endsWith(" - 200%"));
  EXPECT_FALSE(doc->overlays().CropArea.Visible);
  EXPECT_FALSE(doc->model().SelectArea.Visible);
  // The scratch copy keeps the pixels at their old place.
  EXPECT_EQ(QRectF(doc->model().BufferSelected.Left, doc->model().BufferSelected.Top,
                   doc->model().BufferSelected.Width(), doc->model().BufferSelected.Height()),
            QRectF(10, 20, 100, 50));
}

TEST_F(CropToolTest, ABandWithoutAWholePixelAsksNothing) {
  struct Case {
    const char* what;
    QPointF from, to;  // image pixels
  };
  const Case cases[] = {
      {"click", {2, 2}, {2, 2}},
      {"one pixel right", {2, 2}, {3, 2}},
      {"one pixel up and left", {2, 2}, {1, 1}},
      {"vertical only", {1, 0}, {1, 4}},
      {"horizontal only", {0, 3}, {4, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
    dialogs.messages.clear();
    // A Yes is waiting, so a band wrongly accepted would change the picture as well as show a
    // message.
    cropDrag(c.from, c.to);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(image(), rows({"abcde", "fghij", "klmno", "pqrst", "uvwxy"}));
    EXPECT_FALSE(doc->overlays().CropArea.Visible);
  }
}

TEST_F(CropToolTest, NoLeavesTheImage) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  cropDrag({1, 1}, {3, 3}, MsgAnswer::No);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(image(), rows({"abcde", "fghij", "klmno", "pqrst", "uvwxy"}));
  EXPECT_EQ(doc->PaintArea->size(), QSize(7, 7));
  EXPECT_FALSE(doc->overlays().CropArea.Visible);
}

TEST_F(CropToolTest, ACropStopsAtTheImageEdges) {
  struct Case {
    const char* what;
    QPointF from, to;  // image pixels, at 100 %
    std::string left;
  };
  // An end beyond the image is cut to its edge: from 2,2 to 40,9 columns and rows 2 to 4 stay.
  // Dragged up and left, the start pixel itself is left out, so columns and rows 0 and 1 stay.
  const Case cases[] = {
      {"inside", {1, 1}, {3, 4}, rows({"gh", "lm", "qr"})},
      {"past the right and bottom", {2, 2}, {40, 9}, rows({"mno", "rst", "wxy"})},
      {"past the left and top", {2, 2}, {-5, -30}, rows({"ab", "fg"})},
      {"from the last pixel outwards", {4, 4}, {9, 9}, rows({"y"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
    dialogs.messages.clear();
    cropDrag(c.from, c.to);
    EXPECT_EQ(image(), c.left);
  }
}

TEST_F(CropToolTest, TheBandRoundsToWholePixelsInsideTheImage) {
  struct Case {
    QRectF band;  // canvas pixels at 300 %
    QRect pixels;
  };
  // Position and size are rounded separately, then cut to the image. In the third band 3.5 goes to
  // 4 and the width 1.5 to 2, of which only column 4 exists. In the fourth the width 0.5 goes to
  // 0, so nothing is left; rounding its two edges instead would have kept column 4.
  const Case cases[] = {
      {{0, 0, 3, 3}, {0, 0, 1, 1}},
      {{1.5, 0, 4.5, 6}, {0, 0, 2, 2}},   // halves go to even
      {{10.5, 0, 4.5, 6}, {4, 0, 1, 2}},  // cut at the right edge
      {{13.5, 0, 1.5, 6}, {}},            // nothing left of the last column
      {{3, 3, 1.4, 6}, {}},               // less than half a pixel wide
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.band.x() << "," << c.band.width());
    EXPECT_EQ(cropPixels(c.band, 300, QSize(5, 5)), c.pixels);
  }
}

// A band between pixels at 300 %: the canvas follows the whole pixels kept,
// not the band.
TEST_F(CropToolTest, TheCanvasStaysTheZoomTimesTheImage) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  zoomTo(300);
  main->SelectTool(kCropTool);
  dialogs.answers = {MsgAnswer::Yes};
  // Inside the frame the band runs from 1 to 9: 1/3 rounds to 0 and the width 8/3 to 3. The canvas
  // becomes 3 x 3 + 2 = 11, where the band's own width would give 10.
  drag({{2, 2}, {10, 10}});
  EXPECT_EQ(image(), rows({"abc", "fgh", "klm"}));
  EXPECT_EQ(doc->PaintArea->size(), QSize(11, 11));
  EXPECT_EQ(doc->model().ZoomPercent, 300);
}

// The undo copy is of the uncropped image: Undo goes back to it, size
// included, and a second Undo crops again.
TEST_F(CropToolTest, UndoBringsBackTheUncroppedImage) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  cropDrag({1, 1}, {4, 4});
  ASSERT_EQ(image(), rows({"ghi", "lmn", "qrs"}));
  Undo_Click(*main);
  EXPECT_EQ(image(), rows({"abcde", "fghij", "klmno", "pqrst", "uvwxy"}));
  Undo_Click(*main);
  EXPECT_EQ(image(), rows({"ghi", "lmn", "qrs"}));
}

TEST_F(CropToolTest, AFloatingSelectionIsDroppedAtThePress) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  selectPixels(1, 1, 3, 3);
  ASSERT_EQ(selected(), QRect(1, 1, 2, 2));
  main->SelectTool(kCropTool);
  press(at(1), at(1));
  EXPECT_FALSE(doc->model().SelectArea.Visible);
  move(at(4), at(4));
  dialogs.answers = {MsgAnswer::Yes};
  release(at(4), at(4));
  EXPECT_EQ(image(), rows({"ghi", "lmn", "qrs"}));
  EXPECT_EQ(selected(), QRect());
  // Undo puts back the image and the selection that floated before the
  // crop, never the selection's pixels in the image's corner.
  Undo_Click(*main);
  EXPECT_EQ(image(), rows({"abcde", "fghij", "klmno", "pqrst", "uvwxy"}));
  EXPECT_EQ(selected(), QRect(1, 1, 2, 2));
}

TEST_F(CropToolTest, AToolChangeMidDragCropsNothing) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  main->SelectTool(kCropTool);
  press(at(1), at(1));
  move(at(4), at(4));
  // The typed letter ends the band while the button is still down, so the release after it has
  // nothing to ask about.
  doc->Form_KeyDown('P');
  release(at(4), at(4));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_FALSE(doc->overlays().CropArea.Visible);
  EXPECT_EQ(imageSize(), QSize(5, 5));
}

}  // namespace
}  // namespace pm::test
