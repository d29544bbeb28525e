#include "selection/SelectionFixture.h"

namespace pm::test {
namespace {

class FloatingSelectionTest : public SelectionTest {};

// A move carries the record of what lies under the selection along where the
// old and new places overlap; the image must end up exactly as putting it all
// back and reading it all again leaves it.
TEST_F(FloatingSelectionTest, AMoveLeavesTheImageAsRestoringAndSavingWould) {
  const QPoint path[] = {{1, 0},  {2, 1},  {0, 3},   {-1, -1}, {-2, 2}, {3, 3},
                         {3, -2}, {-4, 0}, {10, 10}, {1, 1},   {1, 2},  {0, 2}};
  const auto build = [&] {
    picture({"abcdefg", "hijklmn", "opqrstu", "vwxyzAB", "CDEFGHI", "JKLMNOP"});
    setBackground('x');
    selectPixels(2, 1, 5, 4);
  };
  build();
  std::vector<std::string> expected;
  for (const QPoint p : path) {
    const QRect was = restoreUnderSelection(doc->model());
    placeSelection(doc->model(), p.x(), p.y());
    saveUnderSelection(doc->model());
    RefreshView(doc->model(), doc->model().Buffer, 0, 0, 100, was | selectionRect(doc->model()));
    expected.push_back(image());
  }
  build();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << path[i].x() << "," << path[i].y());
    const QRect changed = moveSelection(doc->model(), path[i].x(), path[i].y());
    RefreshView(doc->model(), doc->model().Buffer, 0, 0, 100, changed);
    EXPECT_EQ(image(), expected[i]);
  }
}

TEST_F(FloatingSelectionTest, AMoveThatKeepsTheWholePixelOriginChangesNothing) {
  picture({"abcd", "efgh"});
  selectPixels(1, 0, 3, 2);
  EXPECT_EQ(moveSelection(doc->model(), 1.4, -0.5), QRect());
  EXPECT_EQ(selectionRect(doc->model()), QRect(1, 0, 2, 2));
}

// A selection placed half a pixel off the grid takes the pen at one
// whole-pixel origin: dots and strokes land on the pixels under the pointer,
// whichever pixel that is.
TEST_F(FloatingSelectionTest, APenInAHalfPixelSelectionPaintsUnderThePointer) {
  open(9, 8);
  selectPixels(1, 1, 7, 6);
  placeSelection(doc->model(), 1.5, 1.5);  // shows at (2, 2)
  saveUnderSelection(doc->model());
  main->SelectTool(kPenTool);
  main->state().SelectorValue[4].Value = 3;
  click(at(5), at(5));
  main->state().SelectorValue[4].Value = 1;
  drag({{at(3), at(2)}, {at(7), at(2)}});
  EXPECT_EQ(pixels(doc->model().BufferSelected),
            rows({".#####", "......", "..###.", "..###.", "..###."}));
  EXPECT_EQ(pixels(doc->model().Buffer, 2, 2, 6, 5), pixels(doc->model().BufferSelected));
}

}  // namespace
}  // namespace pm::test
