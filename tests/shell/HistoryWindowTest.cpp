/*
 * Walks a document's recorded states back and forth, by the Edit menu's items and by the list in
 * the History window. The tests make states with pen strokes and a fill, jump between them, and
 * judge the result by how many pixels of the buffer are inked. Menu items are read through a
 * helper that first signals that the Edit menu is about to open, as their enabled state belongs to
 * that moment.
 */
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "shell/commands/HistoryWindow.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

class HistoryCommands : public CanvasTest {
 protected:
  // The base set-up comes first, as main is used right after it. Starting on the pen lets a test
  // draw with drag() straight after open().
  void SetUp() override {
    CanvasTest::SetUp();
    main->SelectTool(kPenTool);
  }
  // The defaulted comparison lets one check cover the three flags together, listed as back,
  // forward, window.
  struct Enabled {
    bool back, forward, window;
    bool operator==(const Enabled&) const = default;
  };
  Enabled shown() {
    emit main->Edit->aboutToShow();
    return {main->StepBack->isEnabled(), main->StepForward->isEnabled(),
            main->HistoryItem->isEnabled()};
  }
};

TEST_F(HistoryCommands, CaptionsShortcutsAndPlaceBelowUndo) {
  const QList<QAction*> items = main->Edit->actions();
  const qsizetype undo = items.indexOf(main->Undo);
  // Without this stop, an index of -1 would make the loop below compare the items from the head of
  // the menu.
  ASSERT_GE(undo, 0);
  const struct {
    QAction* action;
    const char* caption;
    const char* shortcut;
  } cases[] = {{main->StepBack, "Paso &atrás", "Ctrl+Alt+Z"},
               {main->StepForward, "Paso ade&lante", "Ctrl+Shift+Z"},
               {main->HistoryItem, "&Historial...", "Ctrl+H"}};
  for (qsizetype i = 0; i < 3; ++i) {
    // value() gives a null action past the end of the list, so a missing item fails the comparison
    // instead of reading out of range.
    EXPECT_EQ(items.value(undo + 1 + i), cases[i].action);
    EXPECT_EQ(cases[i].action->text(), QString::fromUtf8(cases[i].caption));
    EXPECT_EQ(cases[i].action->shortcut().toString(), QString::fromUtf8(cases[i].shortcut));
  }
}

TEST_F(HistoryCommands, ItemsAreEnabledOnlyWhereThereIsSomewhereToGo) {
  EXPECT_EQ(shown(), (Enabled{false, false, false})) << "no document";
  open(8, 3);
  EXPECT_EQ(shown(), (Enabled{false, false, true})) << "only the opening state";
  // The stroke runs from x = 1.5 to 6.5 within one row, so it covers pixels 1 to 6: the 6 inked
  // pixels expected below.
  drag({{1.5, 1.5}, {6.5, 1.5}});
  EXPECT_EQ(shown(), (Enabled{true, false, true}));
  main->StepBack->trigger();
  EXPECT_EQ(inked(doc->model().Buffer), 0);
  EXPECT_EQ(shown(), (Enabled{false, true, true}));
  main->StepForward->trigger();
  EXPECT_EQ(inked(doc->model().Buffer), 6);
  // A magnifier click changes nothing and records nothing.
  main->SelectTool(kMagnifierTool);
  click(2.5, 1.5, Qt::RightButton);
  EXPECT_EQ(doc->model().history().states().size(), 2u);
}

TEST_F(HistoryCommands, TheWindowListsNewestFirstAndGoesToAClickedState) {
  open(8, 3);
  drag({{1.5, 0.5}, {6.5, 0.5}});
  main->SelectTool(kFloodFillTool);
  click(0.5, 2.5);
  main->HistoryItem->trigger();
  HistoryWindow* window = main->historyWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Historial"));
  QListWidget* list = window->list();
  ASSERT_EQ(list->count(), 3);
  // The number counts from the oldest state and the rows from the newest, so with three states
  // number 3 is row 0 and number 1 is row 2.
  EXPECT_TRUE(list->item(0)->text().startsWith(QStringLiteral("3. Relleno\n")));
  EXPECT_TRUE(list->item(1)->text().startsWith(QStringLiteral("2. Lápiz\n")));
  EXPECT_TRUE(list->item(2)->text().startsWith(QStringLiteral("1. Nuevo\n")));
  EXPECT_FALSE(list->item(2)->icon().isNull()) << "each state shows a thumbnail";
  EXPECT_EQ(list->currentRow(), 0);

  // Emitting the signal by hand tests the jump alone, without the focus and activation a real
  // click brings.
  emit list->itemClicked(list->item(1));
  QApplication::processEvents();
  EXPECT_EQ(inked(doc->model().Buffer), 6) << "the stroke without the fill";
  EXPECT_EQ(list->currentRow(), 1);
  // A change made from there keeps the fill's state and says where it came from.
  main->SelectTool(kPenTool);
  click(0.5, 2.5);
  ASSERT_EQ(list->count(), 4);
  EXPECT_TRUE(list->item(0)->text().endsWith(QStringLiteral("(desde 2)")));
}

// Under a window manager a click on a row makes the History window the
// active one, where no key means anything: after the jump the keys go to the
// document, its letters choosing tools and its shortcuts acting.
TEST_F(HistoryCommands, KeysGoBackToTheDocumentAfterAClickOnARow) {
  open(8, 3);
  drag({{1.5, 0.5}, {6.5, 0.5}});
  // Starting from a tool other than the pen makes the later P key show an effect.
  main->SelectTool(kCursorTool);
  main->HistoryItem->trigger();
  HistoryWindow* window = main->historyWindow();
  ASSERT_NE(window, nullptr);
  QApplication::processEvents();
  // What the window manager does with the press: the window it lands in
  // becomes the active one.
  window->activateWindow();
  QApplication::processEvents();
  // If the History window were not active here, finding the main window active after the click
  // would prove nothing.
  ASSERT_EQ(QApplication::activeWindow(), window);

  QListWidget* list = window->list();
  // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
  // to the list.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(1)).center());
  QApplication::processEvents();
  ASSERT_EQ(inked(doc->model().Buffer), 0) << "the jump to the opening state";
  EXPECT_EQ(QApplication::activeWindow(), main.get());
  QWidget* focus = QApplication::focusWidget();
  ASSERT_TRUE(focus && doc->isAncestorOf(focus)) << "the keyboard is not in the document";
  QTest::keyClick(focus, Qt::Key_P);
  EXPECT_EQ(main->state().CurrentTool, kPenTool);
  // The focus is asked for again, so this key goes to whichever widget holds it after the tool
  // change.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(inked(doc->model().Buffer), 6) << "Ctrl+Shift+Z steps forward to the stroke";
}

}  // namespace
}  // namespace pm::test
