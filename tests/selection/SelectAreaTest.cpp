#include "document/UndoCopy.h"
#include "overlay/RubberBand.h"
#include "selection/SelectionFixture.h"
#include "shell/view/CanvasView.h"

namespace pm::test {
namespace {

class SelectAreaTest : public SelectionTest {};

TEST_F(SelectAreaTest, AClickLeavesNoSelectionAndDropsTheOneThatFloated) {
  struct Case {
    const char* what;
    QPointF from, to;  // image pixels
  };
  const Case cases[] = {
      {"same pixel", {2, 2}, {2, 2}},
      {"one pixel right", {2, 2}, {3, 2}},
      {"one pixel up and left", {2, 2}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
    const std::string before = image();
    for (bool floating : {false, true}) {
      if (floating) selectPixels(0, 0, 2, 2);
      drag({{at(c.from.x()), at(c.from.y())}, {at(c.to.x()), at(c.to.y())}});
      EXPECT_EQ(selected(), QRect());
      EXPECT_EQ(image(), before);
    }
  }
}

TEST_F(SelectAreaTest, EveryDragDirectionLiftsTheSamePixels) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  const QPointF corners[][2] = {
      {{1, 1}, {4, 3}}, {{4, 3}, {1, 1}}, {{4, 1}, {1, 3}}, {{1, 3}, {4, 1}}};
  for (const auto& c : corners) {
    SCOPED_TRACE(testing::Message() << c[0].x() << "," << c[0].y());
    selectPixels(c[0].x(), c[0].y(), c[1].x(), c[1].y());
    EXPECT_EQ(selected(), QRect(1, 1, 3, 2));
    EXPECT_EQ(text(doc->model().BufferSelected), "ghi\nlmn\n");
  }
}

// The band from the press to the pointer, as the canvas shows it.
TEST_F(SelectAreaTest, TheBandStaysOnTheCanvas) {
  struct Case {
    const char* what;
    double pressX, pressY;
    int X, Y;
    QRectF band;
  };
  // A 10 x 8 canvas at 200 %: the band is in canvas pixels.
  const Case cases[] = {
      {"inside", 1, 2, 3, 3, {2, 4, 4, 2}},
      {"past the right and bottom", 2, 1, 9, 7, {4, 2, 6, 6}},
      {"past the left and top", 3, 2, -4, -1, {0, 0, 6, 4}},
      {"pressed on the edge, dragged further out", -0.25, 1, -3, 1, {0, 2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(rubberBand(c.pressX, c.pressY, c.X, c.Y, 200, 10, 8), c.band);
  }
}

TEST_F(SelectAreaTest, ADragPastTheEdgesLiftsWhatLiesOnTheImage) {
  picture({"abcde", "fghij", "klmno", "pqrst", "uvwxy"});
  selectPixels(3, 3, 9, 8);
  EXPECT_EQ(selected(), QRect(3, 3, 2, 2));
  EXPECT_EQ(text(doc->model().BufferSelected), "st\nxy\n");
  selectPixels(2, 1, -3, -4);
  EXPECT_EQ(selected(), QRect(0, 0, 2, 1));
  EXPECT_EQ(text(doc->model().BufferSelected), "ab\n");
}

// Typing a tool's letter with the button held ends the band: the Cursor
// tool that follows finds no selection to move.
TEST_F(SelectAreaTest, ATypedToolLetterEndsTheBand) {
  picture({"abcd", "efgh", "ijkl"});
  selectPixels(0, 0, 2, 2);
  press(at(1), at(0));
  move(at(3), at(2));
  doc->Form_KeyDown(Qt::Key_C);
  move(at(3), at(1));
  release(at(3), at(1));
  EXPECT_EQ(selected(), QRect());
  EXPECT_EQ(image(), "abcd\nefgh\nijkl\n");
}

// The press that dropped the selection takes its undo copy of the image:
// Undo then gives back the image, not the selection's pixels in its corner.
TEST_F(SelectAreaTest, UndoAfterAPressThatDroppedTheSelectionGivesBackTheImage) {
  picture({"abcd", "efgh", "ijkl"});
  setBackground('x');
  selectPixels(2, 1, 4, 3);
  main->SelectTool(kCursorTool);
  drag({{at(2), at(1)}, {at(1), at(0)}});  // the selection now shows at (1, 0)
  const std::string moved = image();
  EXPECT_EQ(moved, "aghd\neklx\nijxx\n");
  selectPixels(0, 0, 0, 0);
  Undo_Click(*main);
  EXPECT_EQ(image(), moved);
}

}  // namespace
}  // namespace pm::test
