// Ctrl+Z right after a change whose undo copy is not of what it would be
// exchanged with (a lift, Cut, Paste): it goes back to the state before the
// change, selection and all, and a second Ctrl+Z comes forward again.

#include <QRect>
#include <functional>
#include <string>

#include "selection/SelectionFixture.h"
#include "shell/commands/EditCommands.h"

namespace pm::test {
namespace {

class HistoryUndo : public SelectionTest {
 protected:
  struct Look {
    std::string image;
    QRect selection;
    bool operator==(const Look&) const = default;
  };
  Look look() const { return {image(), selected()}; }
  void undo() { Undo_Click(*main); }
};

TEST_F(HistoryUndo, AfterALiftCutOrPasteUndoRestoresTheStateBeforeIt) {
  struct Case {
    const char* change;
    std::function<void()> before;  // what leads up to the change
    std::function<void()> make;
  };
  const auto lift = [this] { selectPixels(1, 1, 3, 3); };
  const Case cases[] = {
      {"lift", [] {}, lift},
      {"Cut", lift, [this] { Cut_Click(*main); }},
      {"Paste",
       [&] {
         lift();
         Copy_Click(*main);
         // The copy floats elsewhere, so the paste drops it there.
         main->SelectTool(kCursorTool);
         drag({{at(1), at(1)}, {at(3), at(2)}});
       },
       [this] { Paste_Click(*main); }},
  };
  for (const Case& c : cases) {
    picture({"abcde", "fghij", "klmno", "pqrst"});
    setBackground('z');
    c.before();
    const Look before = look();
    c.make();
    const Look after = look();
    ASSERT_NE(after, before) << c.change;
    undo();
    EXPECT_EQ(look(), before) << c.change;
    undo();
    EXPECT_EQ(look(), after) << c.change;
    // The selection that came back floats: moving it uncovers what lay under.
    if (!before.selection.isEmpty()) {
      undo();
      main->SelectTool(kCursorTool);
      drag({{at(0), at(0)}, {at(0), at(1)}});
      EXPECT_EQ(selected(), before.selection.translated(0, 1)) << c.change;
    }
    doc->model().Dirty = false;
    doc->frameWindow()->close();
  }
}

}  // namespace
}  // namespace pm::test
