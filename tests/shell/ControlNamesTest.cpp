/*
 * Reads the main window as a screen reader would, through Qt's accessibility interfaces, and works
 * it by keyboard alone. The first tests compare names, values, roles and checked states with the
 * tool table, the labels and the colours shown. The later ones send arrows, Tab, Space and Return,
 * and look at the focus, the mark and the choice that result. SetUp loads a swatch file of 23
 * entries, and the swatch tests depend on its order and count.
 */
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "color/ColorPanel.h"
#include "color/SwatchPanel.h"
#include "color/SwatchStrip.h"
#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "shell/view/CanvasView.h"
#include "platform/AccessibleControl.h"
#include "support/MainWindowFixture.h"
#include "tools/EraserTip.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

// Qt gives null for an object that has no interface. nameOf and valueOf use the result directly,
// so they expect a control that has one.
QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}
QString nameOf(QObject* object) { return accessible(object)->text(QAccessible::Name); }
QString valueOf(QObject* object) { return accessible(object)->text(QAccessible::Value); }

class ControlNames : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("swatches"));
    QFile file(folder.filePath(QStringLiteral("swatches/Default.swt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Red, a green without a name, blue; then enough to fill two rows.
    QByteArray text = "255 Red\r\n65280 \r\n16711680 Blue\r\n";
    // A line is a colour number, a space and a name, with red in the lowest byte: 65280 is 255 *
    // 256, pure green, and its name is empty. These twenty follow the first three, which makes the
    // 23 entries and the last index of 22 used below.
    for (int i = 0; i < 20; ++i) text += QByteArray::number(i * 4000) + " Grey\r\n";
    file.write(text);
    file.close();
    // The folder is set before the load, and it is the parent one: the file itself was written in
    // its "swatches" subfolder.
    main->swatches().setSwatchFolder(folder.path());
    main->swatches().LoadSwatches(QStringLiteral("Default.swt"));
  }
  // The events are processed after the key so that work queued by it is done before the caller
  // checks anything.
  void press(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget, key);
    QApplication::processEvents();
  }
  SwatchStrip* strip() { return main->swatches().SwatchScroll; }

  QTemporaryDir folder;
};

TEST_F(ControlNames, EveryToolButtonIsNamedAndTheCurrentOneChecked) {
  main->SelectTool(kPenTool);
  for (int i = 0; i < kToolCount; ++i) {
    SCOPED_TRACE(i);
    QAccessibleInterface* button = accessible(main->Cmd[i]);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(toolTable()[i].tooltip));
    EXPECT_TRUE(button->state().checkable);
    // Compared for every tool, so this also fails if a second button is left checked.
    EXPECT_EQ(button->state().checked, i == kPenTool);
  }
  main->SelectTool(kEraserTool);
  EXPECT_FALSE(accessible(main->Cmd[kPenTool])->state().checked);
  EXPECT_TRUE(accessible(main->Cmd[kEraserTool])->state().checked);
}

TEST_F(ControlNames, ChipsAndBarsSayTheirColours) {
  EXPECT_EQ(nameOf(main->SelColor[0]), QStringLiteral("Color de primer plano"));
  EXPECT_EQ(valueOf(main->SelColor[0]), QStringLiteral("Rojo 0, Verde 0, Azul 0"));
  EXPECT_EQ(nameOf(main->SelColor[1]), QStringLiteral("Color de fondo"));
  EXPECT_EQ(valueOf(main->SelColor[1]), QStringLiteral("Rojo 255, Verde 255, Azul 255"));

  // A swatch picked into the foreground chip: the chip, the bar chip and
  // the bars all say the new colour.
  main->swatches().Swatch_Click(0);
  EXPECT_EQ(valueOf(main->SelColor[0]), QStringLiteral("Rojo 255, Verde 0, Azul 0"));
  // The panel is not touched directly here: the click on swatch 0, pure red, has to reach its chip
  // and bars as well.
  ColorPanel& colours = main->colors();
  EXPECT_EQ(valueOf(colours.ColorBlend[0]), QStringLiteral("Rojo 255, Verde 0, Azul 0"));
  const char* const bars[] = {"Rojo", "Verde", "Azul"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(bars[i]);
    EXPECT_EQ(nameOf(colours.ColorScroll[i]), QString::fromUtf8(bars[i]));
    EXPECT_EQ(accessible(colours.ColorScroll[i])->role(), QAccessible::Slider);
    // A bar has to say the same text as the label with its index, so the two cannot drift apart.
    EXPECT_EQ(valueOf(colours.ColorScroll[i]), colours.lblColor[i]->text());
  }
  // With red at 255 and green at 0 the two texts must differ; this catches bars that all report
  // one value.
  EXPECT_NE(valueOf(colours.ColorScroll[0]), valueOf(colours.ColorScroll[1]));
  EXPECT_EQ(nameOf(colours.Gradient), QStringLiteral("Gradient Scale"));
  EXPECT_FALSE(nameOf(colours.ShiftColors).isEmpty());
  EXPECT_FALSE(nameOf(colours.RestoreColors).isEmpty());
}

TEST_F(ControlNames, EveryOptionButtonHasANameAndEachDropDownItsValue) {
  frmControls& controls = *main->controls();
  // The buttons are found by searching each toolbar, so a button added later without a name fails
  // here too. The trace gives its tooltip to tell which one it is.
  for (QWidget* bar : controls.DrawToolbar)
    for (HandDrawnButton* button : bar->findChildren<HandDrawnButton*>()) {
      SCOPED_TRACE(button->toolTip().toStdString());
      EXPECT_FALSE(nameOf(button).isEmpty());
    }
  for (int i = 0; i < static_cast<int>(controls.CmdDropDown.size()); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(controls.CmdDropDown[i]);
    EXPECT_EQ(accessible(controls.CmdDropDown[i])->role(), QAccessible::ButtonDropDown);
    // Drop-downs and labels are paired by index: entry i of CmdDropDown has to report the text of
    // lblSelector[i].
    EXPECT_EQ(valueOf(controls.CmdDropDown[i]), main->lblSelector[i]->text());
  }
  EXPECT_EQ(nameOf(controls.CmdDropDown[kEraserSizeSelector]), QStringLiteral("Size"));
  // A chosen style is the checked one of its row.
  QAccessibleInterface* first = accessible(controls.Cmd6[0]);
  QAccessibleInterface* second = accessible(controls.Cmd6[1]);
  // Only the difference is checked, so the test holds whichever of the two styles is chosen at the
  // start.
  EXPECT_NE(first->state().checked, second->state().checked);
}

TEST_F(ControlNames, TheSwatchesAreAListOfNamedColours) {
  QAccessibleInterface* list = accessible(strip());
  ASSERT_TRUE(list);
  EXPECT_EQ(list->role(), QAccessible::List);
  ASSERT_EQ(list->childCount(), 23);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), QStringLiteral("Red"));
  EXPECT_EQ(list->child(0)->text(QAccessible::Value), QStringLiteral("Rojo 255, Verde 0, Azul 0"));
  // The swatch without a name goes by its colour.
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), QStringLiteral("Rojo 0, Verde 255, Azul 0"));
  // The list must agree with itself in both directions: the child at 2 is found again at index 2,
  // and its parent is the very same interface object.
  EXPECT_EQ(list->indexOfChild(list->child(2)), 2);
  EXPECT_EQ(list->child(2)->parent(), list);
}

TEST_F(ControlNames, TheToolColumnIsWalkedWithTheArrowsAndChosenWithSpace) {
  main->SelectTool(kPenTool);
  main->LeftBar->setFocus();
  QApplication::processEvents();
  for (HandDrawnButton* button : main->Cmd) EXPECT_FALSE(button->focusMark());

  // The first arrow marks the current tool; the next ones move the mark
  // to the neighbour that way; nothing is chosen until Space or Return.
  const struct {
    // Where there is no neighbour in the direction of the key the mark stays: Left on
    // kAirbrushTool, and the last Down on kEraserTool. Each step starts from the mark left by the
    // one before, so the order of the rows counts.
    Qt::Key key;
    int marked;
  } walk[] = {{Qt::Key_Down, kPenTool},         {Qt::Key_Down, kFloodFillTool},
              {Qt::Key_Left, kGradientTool},    {Qt::Key_Up, kAirbrushTool},
              {Qt::Key_Left, kAirbrushTool},    {Qt::Key_Down, kGradientTool},
              {Qt::Key_Down, kCircleTool},      {Qt::Key_Down, kBlurTool},
              {Qt::Key_Down, kBrightenTool},    {Qt::Key_Down, kEraserTool},
              {Qt::Key_Down, kEraserTool}};
  for (const auto& step : walk) {
    press(main->LeftBar, step.key);
    // All the buttons are compared, so a mark left behind on the previous tool fails as well.
    for (int i = 0; i < kToolCount; ++i) EXPECT_EQ(main->Cmd[i]->focusMark(), i == step.marked);
    EXPECT_EQ(main->state().CurrentTool, kPenTool);
  }
  press(main->LeftBar, Qt::Key_Space);
  EXPECT_EQ(main->state().CurrentTool, kEraserTool);
  // The mark stays on the eraser after Space has chosen it, so Up leads from there to
  // kBrightenTool, which Return then chooses.
  press(main->LeftBar, Qt::Key_Up);
  press(main->LeftBar, Qt::Key_Return);
  EXPECT_EQ(main->state().CurrentTool, kBrightenTool);

  // The mark goes with the focus.
  strip()->setFocus();
  QApplication::processEvents();
  for (HandDrawnButton* button : main->Cmd) EXPECT_FALSE(button->focusMark());
}

// Tab leaves a picture for the tool column and Shift+Tab for the swatches,
// from the picture's window and from its canvas alike; the keyboard never
// loses the focus there.
TEST_F(ControlNames, TabLeavesAPictureForThePanels) {
  frmPaint* doc = newImage(20, 20);
  ASSERT_TRUE(doc);
  for (QWidget* from : {static_cast<QWidget*>(doc->frameWindow()),
                        static_cast<QWidget*>(doc->PaintArea)}) {
    SCOPED_TRACE(from->metaObject()->className());
    from->setFocus();
    QApplication::processEvents();
    press(from, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), main->LeftBar);
    from->setFocus();
    QApplication::processEvents();
    // Qt delivers Shift+Tab as the Backtab key with Shift held. The press helper sends no
    // modifier, so the key is sent directly here.
    QTest::keyClick(from, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), strip());
  }
}

TEST_F(ControlNames, TheSwatchesAreWalkedWithTheArrowsAndPickedWithReturn) {
  strip()->setFocus();
  QApplication::processEvents();
  // -1 means that no swatch is current yet; the first Right then goes to swatch 0.
  EXPECT_EQ(strip()->currentSwatch(), -1);
  // The row length is asked of the strip, and Down from swatch 0 is expected to land on that
  // index. The assertion below makes sure that such a swatch exists, in a second row.
  const int perRow = strip()->swatchesPerRow();
  ASSERT_GT(23, perRow);
  const struct {
    // At the ends the current swatch stays: Left and Up at 0, Down at 22. The walk finishes on
    // swatch 1, which the Return below relies on.
    Qt::Key key;
    int current;
  } walk[] = {{Qt::Key_Right, 0},          {Qt::Key_Right, 1},          {Qt::Key_Left, 0},
              {Qt::Key_Left, 0},           {Qt::Key_Down, perRow},      {Qt::Key_Up, 0},
              {Qt::Key_Up, 0},             {Qt::Key_End, 22},           {Qt::Key_Down, 22},
              {Qt::Key_Home, 0},           {Qt::Key_Right, 1}};
  for (const auto& step : walk) {
    press(strip(), step.key);
    EXPECT_EQ(strip()->currentSwatch(), step.current);
  }
  press(strip(), Qt::Key_Return);
  // Swatch 1 is the green without a name, 65280 in the file, and Return puts it in the foreground
  // chip.
  EXPECT_EQ(main->SelColor[0]->BackColor(), RGB(0, 255, 0));
}

}  // namespace
}  // namespace pm::test
