// A menu greys its items to suit as it drops down. Its shortcuts must not
// keep that look once it has closed: each acts as soon as its command can,
// whatever the menu showed when it was last opened.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <ostream>

#include "shell/commands/EditCommands.h"
#include "shell/view/CanvasView.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

class MenuShortcuts;

QClipboard& clipboard() { return *QApplication::clipboard(); }

struct ShortcutCase {
  const char* name;
  QMenu* frmMain::*menu;
  QAction* frmMain::*item;
  // The state the menu is opened and closed in: the item is greyed.
  std::function<void(MenuShortcuts&)> whenOpened;
  // What happens after it closed, so that the command can act.
  std::function<void(MenuShortcuts&)> afterwards;
  QKeyCombination key;
  std::function<bool(MenuShortcuts&)> acted;
};

void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

class MenuShortcuts : public CanvasTest, public ::testing::WithParamInterface<ShortcutCase> {
 public:
  frmMain& window() { return *main; }
  frmPaint* image() { return main->activeDocument(); }
  ScriptedDialogs& script() { return dialogs; }
  void openImage() { open(6, 4); }
  // A stroke of the pen across the second row.
  void stroke() {
    main->SelectTool(kPenTool);
    drag({{0.5, 1.5}, {5.5, 1.5}});
  }
  int inkedPixels() { return inked(image()->model().Buffer); }
  bool floats() { return image() && image()->model().SelectArea.Visible; }

  // Keys as the window system delivers them: to the widget with the focus
  // (the document's canvas, or the tool column with no image), through the
  // shortcut handling.
  static void type(QKeyCombination key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    QApplication::processEvents();
  }

  // Opens the menu by a click on its title, as the user does, and closes it
  // with Escape.
  void openAndClose(QMenu* menu, QAction* item) {
    QMenuBar* bar = main->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QApplication::processEvents();
    ASSERT_TRUE(menu->isVisible()) << "the menu drops down";
    EXPECT_FALSE(item->isEnabled()) << "greyed while the menu shows";
    QTest::keyClick(menu, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(menu->isVisible());
  }
};

TEST_P(MenuShortcuts, ActWhateverTheMenuShowedWhenLastOpened) {
  const ShortcutCase& c = GetParam();
  clipboard().clear();
  c.whenOpened(*this);
  openAndClose(main.get()->*c.menu, main.get()->*c.item);
  c.afterwards(*this);
  main->takeFocusBack();
  type(c.key);
  EXPECT_TRUE(c.acted(*this));
}

const auto noImage = [](MenuShortcuts&) {};
const auto anImage = [](MenuShortcuts& t) { t.openImage(); };
const auto anImageAndAStroke = [](MenuShortcuts& t) {
  t.openImage();
  t.stroke();
};
const auto selectAll = [](MenuShortcuts& t) {
  t.stroke();
  SelectAll_Click(t.window());
};
const auto anotherProgramCopiesAPicture = [](MenuShortcuts&) {
  QImage picture(2, 2, QImage::Format_RGB32);
  picture.fill(Qt::red);
  clipboard().setImage(picture);
};

INSTANTIATE_TEST_SUITE_P(
    GreyedItems, MenuShortcuts,
    ::testing::Values(
        ShortcutCase{"UndoAfterTheFirstStroke", &frmMain::Edit, &frmMain::Undo, noImage,
                     anImageAndAStroke, Qt::ControlModifier | Qt::Key_Z,
                     [](MenuShortcuts& t) { return t.inkedPixels() == 0; }},
        ShortcutCase{"CutASelection", &frmMain::Edit, &frmMain::Cut, anImage, selectAll,
                     Qt::ControlModifier | Qt::Key_X,
                     [](MenuShortcuts& t) {
                       return !t.floats() && t.inkedPixels() == 0 && !clipboard().image().isNull();
                     }},
        ShortcutCase{"CopyASelection", &frmMain::Edit, &frmMain::Copy, anImage, selectAll,
                     Qt::ControlModifier | Qt::Key_C,
                     [](MenuShortcuts& t) { return t.floats() && !clipboard().image().isNull(); }},
        ShortcutCase{"PasteAPictureCopiedElsewhere", &frmMain::Edit, &frmMain::Paste, anImage,
                     anotherProgramCopiesAPicture, Qt::ControlModifier | Qt::Key_V,
                     [](MenuShortcuts& t) { return t.floats() && t.inkedPixels() == 4; }},
        ShortcutCase{
            "PasteAsANewImage", &frmMain::Edit, &frmMain::PasteSpecial, anImage,
            anotherProgramCopiesAPicture, Qt::ControlModifier | Qt::Key_B,
            [](MenuShortcuts& t) { return t.window().workspace()->subWindowList().size() == 2; }},
        ShortcutCase{"SelectAllInTheFirstImage", &frmMain::Edit, &frmMain::SelectAll, noImage,
                     anImage, Qt::ControlModifier | Qt::Key_A,
                     [](MenuShortcuts& t) { return t.floats(); }},
        ShortcutCase{"ClearASelection", &frmMain::Edit, &frmMain::ClearSelection, anImage,
                     selectAll, QKeyCombination(Qt::Key_Delete),
                     [](MenuShortcuts& t) { return !t.floats() && t.inkedPixels() == 0; }},
        ShortcutCase{"SaveTheFirstImage", &frmMain::File, &frmMain::Save, noImage, anImage,
                     Qt::ControlModifier | Qt::Key_S,
                     [](MenuShortcuts& t) { return t.script().fileRequests.size() == 1; }},
        ShortcutCase{"SaveTheFirstImageAs", &frmMain::File, &frmMain::SaveAs, noImage, anImage,
                     Qt::ControlModifier | Qt::Key_D,
                     [](MenuShortcuts& t) { return t.script().fileRequests.size() == 1; }},
        ShortcutCase{"CloseTheFirstImage", &frmMain::File, &frmMain::Close, noImage, anImage,
                     Qt::ControlModifier | Qt::Key_W,
                     [](MenuShortcuts& t) { return t.image() == nullptr; }},
        ShortcutCase{"InvertTheFirstImage", &frmMain::Image, &frmMain::InvertImage, noImage,
                     anImage, Qt::ControlModifier | Qt::Key_I,
                     [](MenuShortcuts& t) { return t.inkedPixels() == 24; }},
        ShortcutCase{"ZoomIntoTheFirstImage", &frmMain::View, &frmMain::ZoomInItem, noImage,
                     anImage, Qt::ControlModifier | Qt::Key_Plus,
                     [](MenuShortcuts& t) { return t.image()->model().ZoomPercent > 100; }},
        ShortcutCase{"ZoomOutOfTheFirstImage", &frmMain::View, &frmMain::ZoomOutItem, noImage,
                     anImage, Qt::ControlModifier | Qt::Key_Minus,
                     [](MenuShortcuts& t) { return t.image()->model().ZoomPercent < 100; }}),
    [](const ::testing::TestParamInfo<ShortcutCase>& info) {
      return std::string(info.param.name);
    });

// The Delete key clears only a floating selection, as the menu offers it:
// without one it takes no undo copy, so Ctrl+Z still undoes the last stroke.
TEST_F(MenuShortcuts, DeleteWithoutASelectionLeavesTheUndoAlone) {
  openImage();
  stroke();
  main->takeFocusBack();
  type(QKeyCombination(Qt::Key_Delete));
  type(Qt::ControlModifier | Qt::Key_Z);
  EXPECT_EQ(inkedPixels(), 0);
}

}  // namespace
}  // namespace pm::test
