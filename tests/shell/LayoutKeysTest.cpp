// Keys by their place on the keyboard, in the program's own key handling:
// the events a Cyrillic or Greek layout delivers (the letter it types and
// the key's X keycode) choose tools and reach the menus' shortcuts as the
// US letters at the same places; text typed into an editor stays the
// user's letter. tests/layout types the real keys into an X server.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <ostream>

#include "options/SizeKeys.h"
#include "platform/Raster.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextBox.h"
#include "shell/window/ShortcutWindow.h"
#include "support/CanvasFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// X keycodes (evdev code + 8) of the keys used here.
constexpr quint32 kKeyP = 33;
constexpr quint32 kKeyZ = 52;
constexpr quint32 kKeyI = 31;
constexpr quint32 kKeyA = 38;
constexpr quint32 kKeyRightBracket = 35;

// A key as the window system delivers it: press and release to the widget
// with the focus, the layout's letter and the key's place.
void typeAt(QWidget* target, int key, quint32 scanCode, const QString& text,
            Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_NE(target, nullptr);
  QKeyEvent down(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, scanCode, 0, 0, text);
  QApplication::sendEvent(target, &up);
  QApplication::processEvents();
}

struct LetterCase {
  const char* name;
  int key;
  quint32 scanCode;
  const char16_t* text;
  int tool;  // the tool the key chooses, from the cursor tool
};

void PrintTo(const LetterCase& c, std::ostream* out) { *out << c.name; }

class LayoutLetters : public CanvasTest, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(LayoutLetters, ChooseTheToolOfTheKeysPlace) {
  const LetterCase& c = GetParam();
  open(6, 4);
  main->SelectTool(kCursorTool);
  doc->PaintArea->setFocus();
  typeAt(QApplication::focusWidget(), c.key, c.scanCode, QString::fromUtf16(c.text));
  EXPECT_EQ(main->state().CurrentTool, c.tool);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutLetters,
    ::testing::Values(LetterCase{"russian_P_key", 0x0417, kKeyP, u"з", kPenTool},
                      LetterCase{"russian_Z_key", 0x042F, kKeyZ, u"я", kMagnifierTool},
                      LetterCase{"greek_P_key", 0x03A0, kKeyP, u"π", kPenTool},
                      LetterCase{"russian_A_key_with_shift", 0x0424, kKeyA, u"Ф", kAirbrushTool},
                      // A Latin layout's letter is the letter, wherever its key
                      // sits: Q chooses nothing, though the US A key is there.
                      LetterCase{"latin_Q_on_the_A_key", Qt::Key_Q, kKeyA, u"q", kCursorTool}),
    [](const auto& info) { return std::string(info.param.name); });

class LayoutShortcuts : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    open(6, 4);
  }
  int inkedPixels() { return inked(doc->model().Buffer); }
  void stroke() {
    main->SelectTool(kPenTool);
    drag({{0.5, 1.5}, {5.5, 1.5}});
  }
};

TEST_F(LayoutShortcuts, ControlWithTheKeysPlaceActsAsTheMenuItem) {
  stroke();
  ASSERT_GT(inkedPixels(), 0);
  doc->PaintArea->setFocus();
  typeAt(QApplication::focusWidget(), 0x042F, kKeyZ, {}, Qt::ControlModifier);  // Ctrl+Я
  EXPECT_EQ(inkedPixels(), 0) << "undone";
  EXPECT_EQ(main->state().CurrentTool, kPenTool) << "a Control letter chooses no tool";

  const Colour before = GetPixel(doc->model().Buffer, 0, 0);
  typeAt(QApplication::focusWidget(), 0x0428, kKeyI, {}, Qt::ControlModifier);  // Ctrl+Ш
  EXPECT_EQ(GetPixel(doc->model().Buffer, 0, 0), before ^ 0xffffff) << "inverted";
}

TEST_F(LayoutShortcuts, TheSizeKeysWorkByPlaceToo) {
  main->SelectTool(kPenTool);
  doc->PaintArea->setFocus();
  const int size = sizeSelectorOf(kPenTool);
  ASSERT_GE(size, 0);
  const auto before = main->state().SelectorValue[size].Value;
  typeAt(QApplication::focusWidget(), 0x042A, kKeyRightBracket, u"ъ"_qs);
  EXPECT_EQ(main->state().SelectorValue[size].Value, before + 1);
}

// In the text box a letter is what the user typed, and Ctrl+Z by its place
// undoes the typing, as Ctrl+Z does there on a Latin layout.
TEST_F(LayoutShortcuts, TheTextBoxKeepsTheUsersLettersAndItsOwnKeys) {
  stroke();
  const int ink = inkedPixels();
  main->SelectTool(kTextTool);
  click(1, 1);
  TextBox& box = *doc->TextInput;
  ASSERT_TRUE(box.isVisible());
  box.setFocus();
  typeAt(&box, 0x0417, kKeyP, u"з"_qs);
  typeAt(&box, 0x042F, kKeyZ, u"я"_qs);
  EXPECT_EQ(box.toPlainText(), u"зя"_qs);
  EXPECT_EQ(main->state().CurrentTool, kTextTool);
  typeAt(&box, 0x042F, kKeyZ, {}, Qt::ControlModifier);
  EXPECT_NE(box.toPlainText(), u"зя"_qs) << "the typing is undone";
  EXPECT_EQ(inkedPixels(), ink) << "the image is not";
}

// Alt with the key of a menu's access letter drops that menu down:
// "&Archivo" by the A key, which types "ф".
TEST_F(LayoutShortcuts, AltWithTheKeysPlaceOpensTheMenu) {
  doc->PaintArea->setFocus();
  typeAt(QApplication::focusWidget(), 0x0424, kKeyA, {}, Qt::AltModifier);
  EXPECT_TRUE(main->File->isVisible());
  main->File->hide();
}

TEST_F(LayoutShortcuts, ALineEditKeepsTheUsersLetters) {
  main->openShortcutWindow();
  QLineEdit& filter = *main->shortcutWindow()->filterBox();
  filter.setFocus();
  typeAt(&filter, 0x0417, kKeyP, u"з"_qs);
  EXPECT_EQ(filter.text(), u"з"_qs);
}

}  // namespace
}  // namespace pm::test
