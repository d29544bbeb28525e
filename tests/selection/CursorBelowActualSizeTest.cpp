#include <vector>

#include "selection/SelectionFixture.h"

// Below 100 % a canvas pixel spans a block of image pixels; the Cursor tool
// still moves the selection by the pointer's displacement in image pixels,
// from the first pixel of the block under the press to that of the block
// under the pointer.
namespace pm::test {
namespace {

constexpr double kThird = 100.0 / 3;
constexpr double kTwoThirds = 200.0 / 3;

class CursorBelowActualSize : public SelectionTest {
 protected:
  // A 30 x 20 picture whose rows differ and whose columns repeat every 26.
  void openPicture() {
    open(30, 20);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 30; ++x)
        SetPixelV(doc->model().Buffer, x, y, shade(static_cast<char>('A' + (x + 3 * y) % 26)));
  }
};

TEST_F(CursorBelowActualSize, TheSelectionFollowsThePointerInImagePixels) {
  struct Case {
    double zoom;
    QPoint press;
    std::vector<QPoint> moves;    // canvas pixels, the last one the release
    std::vector<QPoint> reached;  // the selection's corner after each
  };
  const Case cases[] = {
      {10, {0, 0}, {{1, 0}, {2, 1}}, {{12, 2}, {22, 12}}},
      {25, {1, 1}, {{2, 1}, {3, 2}}, {{6, 2}, {10, 6}}},
      {kThird, {0, 0}, {{1, 0}, {2, 1}}, {{5, 2}, {8, 5}}},
      {50, {1, 0}, {{2, 0}, {4, 2}}, {{4, 2}, {8, 6}}},
      {kTwoThirds, {1, 1}, {{2, 1}, {4, 3}, {0, 1}}, {{4, 2}, {7, 5}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zoom << " %");
    openPicture();
    setBackground('x');
    selectPixels(2, 2, 5, 4);
    ASSERT_EQ(selected(), QRect(2, 2, 3, 2));
    const std::string before = image();
    doc->setZoom(c.zoom, 0, 0);
    main->SelectTool(kCursorTool);
    press(c.press.x(), c.press.y());
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      const QPoint m = c.moves[i];
      if (i + 1 < c.moves.size())
        move(m.x(), m.y());
      else
        release(m.x(), m.y());
      EXPECT_EQ(selected(), QRect(c.reached[i], QSize(3, 2))) << "step " << i;
      // The outline stays around the selection's pixels.
      EXPECT_DOUBLE_EQ(doc->model().SelectArea.Left, c.reached[i].x() * (c.zoom / 100));
      EXPECT_DOUBLE_EQ(doc->model().SelectArea.Top, c.reached[i].y() * (c.zoom / 100));
    }
    // A drag back the same way puts it back where it was lifted: the
    // release left it where the pointer took it.
    drag({c.moves.back(), c.press});
    EXPECT_EQ(selected(), QRect(2, 2, 3, 2));
    EXPECT_EQ(image(), before);
  }
}

}  // namespace
}  // namespace pm::test
