#include <QAction>

#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

class UndoTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kPenTool);
  }
  void undo() { main->Undo->trigger(); }
};

TEST_F(UndoTest, UndoRemovesTheLastStrokeAndASecondUndoBringsItBack) {
  open(8, 3);
  drag({{1.5, 1.5}, {3.5, 1.5}});
  drag({{5.5, 0.5}, {5.5, 2.5}});
  const std::string both = rows({".....#..", ".###.#..", ".....#.."});
  ASSERT_EQ(pixels(doc->model().Buffer), both);
  doc->SetDirtyFalse();
  undo();
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"........", ".###....", "........"}));
  undo();
  EXPECT_EQ(pixels(doc->model().Buffer), both);
  EXPECT_FALSE(doc->model().Dirty);  // undo is not a change of its own
  EXPECT_EQ(doc->model().Buffer.ScaleWidth(), 8);
}

TEST_F(UndoTest, UndoWithoutADocumentDoesNothing) {
  undo();
  EXPECT_EQ(main->activeDocument(), nullptr);
}

// After the image grew (as the image size command can make it) the undo copy
// covers only the old area: Undo goes back to the image before it grew, and
// a second Undo brings back the grown image with its own pixels.
TEST_F(UndoTest, AfterTheImageGrewUndoGoesBackToItsOldSize) {
  open(4, 3);
  click(1.5, 1.5);
  ASSERT_TRUE(doc->setImageSize(6, 5));
  SetPixelV(doc->model().Buffer, 5, 4, kBlack);
  undo();
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"....", ".#..", "...."}));
  undo();
  EXPECT_EQ(pixels(doc->model().Buffer), rows({"......", ".#....", "......", "......", ".....#"}));
}

// The selection has no frame and the undo surface has one; the copy still
// keeps every column and row of the selection.
TEST_F(UndoTest, UndoAfterAStrokeInAFloatingSelectionRestoresAllOfIt) {
  open(12, 10);
  Surface& selection = doc->model().BufferSelected;
  selection.Move(3, 2, 5, 4);
  selection.setBackColor(RGB(0, 160, 0));
  doc->model().SelectArea.Visible = true;
  // Down the selection's last column and along its last row.
  drag({{7.5, 2.5}, {7.5, 5.5}, {3.5, 5.5}});
  ASSERT_EQ(pixels(selection), rows({"oooo#", "oooo#", "oooo#", "#####"}));
  undo();
  EXPECT_EQ(pixels(selection), rows({"ooooo", "ooooo", "ooooo", "ooooo"}));
  EXPECT_EQ(pixels(doc->model().Buffer, 3, 2, 5, 4), pixels(selection));
  undo();
  EXPECT_EQ(pixels(selection), rows({"oooo#", "oooo#", "oooo#", "#####"}));
}

}  // namespace
}  // namespace pm::test
