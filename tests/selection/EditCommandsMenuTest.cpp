/*
 * Checks which Edit menu items are enabled for a given document, selection and clipboard, and that
 * the commands behind them cope when run in a state the menu would have ruled out. The enabled
 * flags are worked out when the menu is about to open and stay as they are until the next opening,
 * so a test has to go through shown() to see them follow a change.
 */
#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>

#include "selection/EditCommandsFixture.h"

namespace pm::test {
namespace {

using EditMenu = EditCommandsTest;

// Filled by position, in the same order in shown() and in the expected lists. As all the fields
// are bool, a swapped pair would still compile.
struct ItemStates {
  bool cut, copy, undo, paste, pasteSpecial, selectAll, clear;
};

// Emitting the signal runs the menu's update without opening a popup, so calling this changes the
// items as well as reading them.
ItemStates shown(frmMain& main) {
  emit main.Edit->aboutToShow();
  return {main.Cut->isEnabled(),           main.Copy->isEnabled(),
          main.Undo->isEnabled(),          main.Paste->isEnabled(),
          main.PasteSpecial->isEnabled(),  main.SelectAll->isEnabled(),
          main.ClearSelection->isEnabled()};
}

void expectStates(const ItemStates& got, const ItemStates& want, const char* when) {
  EXPECT_EQ(got.cut, want.cut) << when;
  EXPECT_EQ(got.copy, want.copy) << when;
  EXPECT_EQ(got.undo, want.undo) << when;
  EXPECT_EQ(got.paste, want.paste) << when;
  EXPECT_EQ(got.pasteSpecial, want.pasteSpecial) << when;
  EXPECT_EQ(got.selectAll, want.selectAll) << when;
  EXPECT_EQ(got.clear, want.clear) << when;
}

TEST_F(EditMenu, OpeningFollowsDocumentSelectionAndClipboard) {
  // A picture on the clipboard does not enable anything without a document.
  clipboard()->setImage(patternImage(2, 2, 1));
  expectStates(shown(*main), {false, false, false, false, false, false, false}, "no document");

  frmPaint* document = patternDocument(5, 4);
  clipboard()->clear();
  expectStates(shown(*main), {false, false, true, false, false, true, false},
               "no selection, empty clipboard");

  clipboard()->setText(QStringLiteral("words"));
  expectStates(shown(*main), {false, false, true, false, false, true, false},
               "text on the clipboard");

  SelectAll_Click(*main);
  ASSERT_TRUE(document->model().SelectArea.Visible);
  // The clipboard still holds text, so both paste items stay off although a selection floats.
  expectStates(shown(*main), {true, true, true, false, false, true, true}, "a floating selection");

  Copy_Click(*main);
  expectStates(shown(*main), {true, true, true, true, true, true, true}, "after copying");

  dropSelection(document->model());
  expectStates(shown(*main), {false, false, true, true, true, true, false}, "after dropping");
}

TEST_F(EditMenu, ItemsChangeOnlyWhenTheMenuOpens) {
  for (QAction* a : {main->Cut, main->Copy, main->Paste, main->PasteSpecial, main->SelectAll,
                     main->ClearSelection})
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
  // This opening, with no document, turns the items off. The document and selection made next do
  // not turn them on again, as no further opening follows.
  shown(*main);
  newImage(5, 4);
  SelectAll_Click(*main);
  EXPECT_FALSE(main->Copy->isEnabled());
  EXPECT_FALSE(main->SelectAll->isEnabled());
}

// Shortcuts still enabled by an earlier opening of the menu reach the
// commands in states the menu would not offer them in.
TEST_F(EditMenu, CommandsWithNothingToActOnChangeNothing) {
  const QImage marker = patternImage(3, 1, 9);
  clipboard()->setImage(marker);
  for (auto command : {Cut_Click, Copy_Click, Paste_Click, SelectAll_Click, ClearSelection_Click})
    command(*main);
  EXPECT_EQ(main->workspace()->subWindowList().size(), 0);

  frmPaint* document = patternDocument(5, 4);
  const std::vector<Colour> before = colours(document->model().Buffer);
  // With nothing selected, the marker must survive: a copy taken anyway would replace it with
  // whatever the selection store holds.
  for (auto command : {Cut_Click, Copy_Click}) command(*main);
  EXPECT_EQ(colours(clipboard()->image()), colours(marker)) << "no stale picture";
  EXPECT_EQ(colours(document->model().Buffer), before);

  clipboard()->setText(QStringLiteral("words"));
  for (auto command : {Paste_Click, PasteSpecial_Click}) command(*main);
  EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
  EXPECT_FALSE(document->model().SelectArea.Visible);
  EXPECT_EQ(colours(document->model().Buffer), before);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EditMenu, ShortcutsReachTheCommands) {
  patternDocument(5, 4);
  // Triggering a disabled QAction does nothing, so this relies on the items being enabled before
  // the menu has ever opened.
  main->SelectAll->trigger();
  main->Copy->trigger();
  EXPECT_EQ(colours(clipboard()->image()), colours(patternImage(5, 4, 1)));
}

}  // namespace
}  // namespace pm::test
