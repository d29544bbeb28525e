#include "selection/SelectionFixture.h"

namespace pm::test {
namespace {

class CursorTest : public SelectionTest {
 protected:
  // Lifts the pixels from (x0, y0) up to (x1, y1) with the background colour
  // 'x', then takes the Cursor tool.
  void lift(int x0, int y0, int x1, int y1) {
    setBackground('x');
    selectPixels(x0, y0, x1, y1);
    main->SelectTool(kCursorTool);
  }
};

TEST_F(CursorTest, TheLiftedPlaceShowsTheBackgroundAndEveryPlacePassedShowsTheImage) {
  picture({"abcdef", "ghijkl", "mnopqr"});
  lift(1, 0, 3, 1);  // "bc"
  EXPECT_EQ(image(), "abcdef\nghijkl\nmnopqr\n");
  press(at(1), at(0));
  const char* const expected[] = {
      "axbcef\nghijkl\nmnopqr\n",  // one right
      "axxbcf\nghijkl\nmnopqr\n",  // two right
      "axxdef\nghibcl\nmnopqr\n",  // two right, one down
      "axxdef\nghijkl\nmnobcr\n",  // two right, two down
  };
  const QPoint path[] = {{2, 0}, {3, 0}, {3, 1}, {3, 2}};
  for (int i = 0; i < 4; ++i) {
    move(at(path[i].x()), at(path[i].y()));
    EXPECT_EQ(image(), expected[i]) << i;
  }
  release(at(3), at(2));
  EXPECT_EQ(image(), expected[3]);
  EXPECT_EQ(selected(), QRect(3, 2, 2, 1));
}

TEST_F(CursorTest, ASelectionDraggedOffTheImageAndBackComesBackWhole) {
  picture({"abcd", "efgh", "ijkl"});
  lift(1, 1, 3, 3);  // "fg" over "jk"
  for (const QPoint off : {QPoint(-3, 0), QPoint(2, 1), QPoint(0, -3), QPoint(1, 9)}) {
    SCOPED_TRACE(testing::Message() << off.x() << "," << off.y());
    drag({{at(1), at(1)}, {at(1 + off.x()), at(1 + off.y())}});
    drag({{at(1 + off.x()), at(1 + off.y())}, {at(1), at(1)}});
    EXPECT_EQ(image(), "abcd\nefgh\nijkl\n");
    EXPECT_EQ(text(doc->model().BufferSelected), "fg\njk\n");
  }
}

TEST_F(CursorTest, AtThreeHundredPercentTheOutlineStepsThreeCanvasPixelsPerImagePixel) {
  picture({"abcdef", "ghijkl", "mnopqr", "stuvwx"});
  zoomTo(300);
  lift(1, 1, 3, 3);
  ASSERT_EQ(doc->model().SelectArea.Left, 3);
  ASSERT_EQ(doc->model().SelectArea.Top, 3);
  // Canvas pixels within one image pixel move nothing; the next one moves 3.
  struct Step {
    double x, y;
    double left, top;
  };
  const Step steps[] = {{at(1) + 1, at(1) - 1, 3, 3},
                        {at(2), at(1), 6, 3},
                        {at(2) + 1.4, at(3), 6, 9},
                        {at(0), at(0), 0, 0},
                        {at(-1), at(1), -3, 3}};
  press(at(1), at(1));
  for (const Step& s : steps) {
    move(s.x, s.y);
    EXPECT_EQ(doc->model().SelectArea.Left, s.left) << s.x;
    EXPECT_EQ(doc->model().SelectArea.Top, s.top) << s.y;
    EXPECT_EQ(selected().topLeft(),
              QPoint(static_cast<int>(s.left) / 3, static_cast<int>(s.top) / 3));
  }
  release(at(-1), at(1));
  EXPECT_EQ(doc->model().SelectionX, -3);
  EXPECT_EQ(doc->model().SelectionY, 3);
}

// A band's corner may fall between image pixels (a press at 300 % lands
// half a pixel from a pixel's centre): the outline hugs the pixels lifted,
// and a click with the Cursor moves neither.
TEST_F(CursorTest, AClickMovesNothingWhereverTheBandStarted) {
  for (const double pressX : {4.0, 5.0, 6.0, 7.0}) {
    SCOPED_TRACE(pressX);
    picture({"abcdefgh", "ijklmnop"});
    zoomTo(300);
    setBackground('x');
    main->SelectTool(kSelectAreaTool);
    drag({{pressX, 1}, {at(7), at(2)}});
    const QRect lifted = selected();
    ASSERT_FALSE(lifted.isEmpty());
    EXPECT_EQ(doc->model().SelectArea.Left, lifted.x() * 3);
    const std::string before = image();
    main->SelectTool(kCursorTool);
    click(at(4), at(1));
    EXPECT_EQ(selected(), lifted);
    EXPECT_EQ(doc->model().SelectArea.Left, lifted.x() * 3);
    EXPECT_EQ(image(), before);
  }
}

TEST_F(CursorTest, WithNoSelectionNothingChanges) {
  picture({"abc", "def"});
  main->SelectTool(kCursorTool);
  drag({{at(0), at(0)}, {at(2), at(1)}});
  EXPECT_EQ(selected(), QRect());
  EXPECT_EQ(image(), "abc\ndef\n");
}

TEST_F(CursorTest, AZoomChangeKeepsTheOutlineAroundThePixels) {
  picture({"abcdef", "ghijkl", "mnopqr"});
  lift(1, 1, 4, 3);
  drag({{at(1), at(1)}, {at(2), at(0)}});
  for (int zoom : {200, 300, 600}) {
    zoomTo(zoom);
    const int k = zoom / 100;
    const ShapeOverlay& o = doc->model().SelectArea;
    EXPECT_EQ(QRectF(o.Left, o.Top, o.Width, o.Height), QRectF(2 * k, 0, 3 * k, 2 * k)) << zoom;
    EXPECT_EQ(doc->model().SelectionX, 2 * k);
    // The move after the zoom starts from there.
    press(at(2), at(0));
    move(at(3), at(0));
    release(at(3), at(0));
    EXPECT_EQ(selected(), QRect(3, 0, 3, 2));
    drag({{at(3), at(0)}, {at(2), at(0)}});
  }
}

// A typed letter ends a move under way: the move counts where it got to, so
// the next one starts from there.
TEST_F(CursorTest, ATypedToolLetterFinishesTheMove) {
  picture({"abcdef", "ghijkl"});
  lift(0, 0, 2, 1);
  press(at(0), at(0));
  move(at(2), at(1));
  doc->Form_KeyDown(Qt::Key_S);
  release(at(4), at(1));
  EXPECT_EQ(selected(), QRect(2, 1, 2, 1));
  main->SelectTool(kCursorTool);
  drag({{at(0), at(0)}, {at(1), at(0)}});
  EXPECT_EQ(selected(), QRect(3, 1, 2, 1));
  EXPECT_EQ(image(), "xxcdef\nghiabl\n");
}

}  // namespace
}  // namespace pm::test
