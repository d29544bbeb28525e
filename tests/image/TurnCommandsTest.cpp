#include <QAction>

#include "document/FloatingSelection.h"
#include "selection/SelectionFixture.h"
#include "shell/view/CanvasView.h"

namespace pm::test {
namespace {

class TurnCommands : public SelectionTest {};

struct CommandCase {
  const char* name;
  QAction* (*item)(frmMain&);
  std::initializer_list<const char*> image;      // after the command on "abc" / "def"
  std::initializer_list<const char*> selection;  // after it on "bc" floating over "abcd" / "efgh"
};

QAction* right(frmMain& m) { return m.TurnRight; }
QAction* left(frmMain& m) { return m.TurnLeft; }
QAction* half(frmMain& m) { return m.TurnHalf; }
QAction* horizontal(frmMain& m) { return m.FlipHorizontal; }
QAction* vertical(frmMain& m) { return m.FlipVertical; }

const CommandCase kCases[] = {
    {"right", right, {"da", "eb", "fc"}, {"ab.d", "ecgh"}},
    {"left", left, {"cf", "be", "ad"}, {"ac.d", "ebgh"}},
    {"half", half, {"fed", "cba"}, {"acbd", "efgh"}},
    {"horizontal", horizontal, {"cba", "fed"}, {"acbd", "efgh"}},
    {"vertical", vertical, {"def", "abc"}, {"abcd", "efgh"}},
};

TEST_F(TurnCommands, MoveThePixelsOfTheImageTakingTheUndoCopyFirst) {
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(c.name);
    picture({"abc", "def"});
    doc->model().Dirty = false;
    c.item(*main)->trigger();
    EXPECT_EQ(image(), rows(c.image));
    EXPECT_EQ(doc->PaintArea->innerWidth(), doc->model().Buffer.ScaleWidth());
    EXPECT_EQ(doc->PaintArea->innerHeight(), doc->model().Buffer.ScaleHeight());
    EXPECT_EQ(text(doc->model().Undo), rows({"abc", "def"}));
    EXPECT_TRUE(doc->model().Dirty);
  }
}

// Undo takes each back whole, size included, whether the undo copy fits
// the turned image or not; a second Undo does it again.
TEST_F(TurnCommands, UndoTakesEachBackWholeAndASecondUndoRedoesIt) {
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(c.name);
    picture({"abc", "def"});
    c.item(*main)->trigger();
    Undo_Click(*main);
    EXPECT_EQ(image(), rows({"abc", "def"}));
    EXPECT_EQ(doc->PaintArea->innerWidth(), 3);
    Undo_Click(*main);
    EXPECT_EQ(image(), rows(c.image));
  }
}

// The selection "bc" floats at (1, 0) over a background-coloured hole; a
// quarter turn makes it one column keeping its top-left corner.
TEST_F(TurnCommands, MoveOnlyTheFloatingSelection) {
  for (const CommandCase& c : kCases) {
    SCOPED_TRACE(c.name);
    picture({"abcd", "efgh"});
    setBackground('.');
    ASSERT_TRUE(liftSelection(doc->model(), QRectF(1, 0, 2, 1), doc->backgroundColour()));
    c.item(*main)->trigger();
    EXPECT_EQ(image(), rows(c.selection));
    EXPECT_EQ(doc->model().Buffer.ScaleWidth(), 4);
    EXPECT_EQ(text(doc->model().Undo), rows({"bc"}));
    // Dropped, the selection leaves its pixels where it shows them.
    dropSelection(doc->model());
    EXPECT_EQ(image(), rows(c.selection));
  }
}

// Below 100 % the view shows the image after the command exactly as a copy
// made afresh from it: at the levels whose blocks stay whole on this image
// (its copy then moves with it) and at those whose blocks do not.
TEST_F(TurnCommands, BelowActualSizeTheViewShowsTheMovedImage) {
  const double levels[] = {10, 25, 100.0 / 3, 50, 200.0 / 3};
  for (const double level : levels) {
    for (const CommandCase& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.name << " at " << level << " %");
      open(60, 40);  // whole blocks at 10, 25 and 50 %, not at a third
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
          SetPixelV(doc->model().Buffer, x, y, RGB(x * 4, y * 6, (x * y) & 0xff));
      RefreshView(doc->model(), doc->model().Buffer, 0, 0, doc->model().ZoomPercent);
      doc->setZoom(level, 0, 0);
      CanvasView& view = *doc->PaintArea;
      view.render(QRect(0, 0, 1, 1));  // the reduced copy of the image before
      // Twice, so that a move undone by the second cannot hide.
      for (int time = 1; time <= 2; ++time) {
        c.item(*main)->trigger();
        const QRect all(0, 0, view.innerWidth(), view.innerHeight());
        const QImage shown = view.render(all);
        view.forgetReducedCopy();
        EXPECT_EQ(shown, view.render(all)) << "after the command " << time << " time(s)";
      }
    }
  }
}

}  // namespace
}  // namespace pm::test
