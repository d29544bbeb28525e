#include <QAction>

#include "document/FloatingSelection.h"
#include "selection/SelectionFixture.h"
#include "shell/CanvasView.h"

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

}  // namespace
}  // namespace pm::test
