#include <QApplication>
#include <QKeyEvent>

#include "options/HandDrawnButton.h"
#include "options/OptionsInput.h"
#include "options/StyleSetters.h"
#include "shell/view/CanvasView.h"
#include "support/MainWindowFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

using ToolSelection = MainWindowTest;

std::vector<ButtonLook> looks(const frmMain& m) {
  std::vector<ButtonLook> out;
  for (const HandDrawnButton* b : m.Cmd) out.push_back(b->look());
  return out;
}

std::vector<ButtonLook> onlySunken(int tool) {
  std::vector<ButtonLook> out(kToolCount, ButtonLook::Flat);
  out[tool] = ButtonLook::Sunken;
  return out;
}

void typeKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {}) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &down);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &up);
}

void pressKey(QWidget* target, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
}

void releaseKey(QWidget* target, int key) {
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &up);
}

TEST_F(ToolSelection, StartsWithTheCursorToolAndTheFirstStyles) {
  const AppState& s = main->state();
  EXPECT_EQ(s.CurrentTool, kCursorTool);
  EXPECT_EQ(looks(*main), onlySunken(kCursorTool));
  for (int i = 0; i < kToolCount; ++i) EXPECT_EQ(s.ToolPressed[i], i == kCursorTool) << i;
  EXPECT_TRUE(s.PenStylePressed[0] && s.ShapeStylePressed[0] && s.BrightenStylePressed[0]);
  SetPenStyle(main->state(), main->controls(), 1);
  EXPECT_EQ(s.PenStyle, 1);
  EXPECT_FALSE(s.PenStylePressed[0]);
  EXPECT_TRUE(s.PenStylePressed[1]);
}

// With no document only the tool column and the coordinates panel change;
// a canvas opened later takes the cursor on the pointer's first move.
TEST_F(ToolSelection, SelectingWithoutADocumentChangesTheColumnOnly) {
  main->SelectTool(kSelectAreaTool);
  main->SelectTool(kSelectAreaTool);  // again: still the one sunken button
  EXPECT_EQ(main->state().CurrentTool, kSelectAreaTool);
  EXPECT_EQ(looks(*main), onlySunken(kSelectAreaTool));
  EXPECT_FALSE(main->state().ToolPressed[kCursorTool]);
  EXPECT_EQ(main->CoordsInfo->x(), main->TopBar->width() - main->CoordsInfo->width());

  frmPaint* doc = newImage(10, 10);
  EXPECT_FALSE(doc->PaintArea->testAttribute(Qt::WA_SetCursor));
  doc->PaintArea_MouseMove(Qt::NoButton, 2, 2);
  EXPECT_EQ(doc->PaintArea->cursor().pixmap().cacheKey(),
            main->MyCursor[kSelectAreaTool].pixmap().cacheKey());
}

TEST_F(ToolSelection, ClickingAToolButtonSelectsIt) {
  emit main->Cmd[kFloodFillTool]->clicked();
  EXPECT_EQ(main->state().CurrentTool, kFloodFillTool);
  EXPECT_EQ(looks(*main), onlySunken(kFloodFillTool));
}

// Qt reports a letter by its upper-case code whatever the shift state.
TEST_F(ToolSelection, ShortcutLettersSelectTheirToolsWithOrWithoutShift) {
  frmPaint* doc = newImage(10, 10);
  const char* letters = "CPZFGSARYBELTWX";
  for (int tool = 0; tool < kToolCount; ++tool) {
    main->SelectTool(kCursorTool);
    typeKey(doc->PaintArea, letters[tool], Qt::NoModifier, QString(QChar(letters[tool]).toLower()));
    EXPECT_EQ(main->state().CurrentTool, tool) << letters[tool];
  }
  main->SelectTool(kCursorTool);
  typeKey(doc->PaintArea, Qt::Key_E, Qt::ShiftModifier, QStringLiteral("E"));
  EXPECT_EQ(main->state().CurrentTool, kCircleTool);
  typeKey(doc->PaintArea, Qt::Key_Q);
  typeKey(doc->PaintArea, Qt::Key_5);
  EXPECT_EQ(main->state().CurrentTool, kCircleTool);
}

TEST_F(ToolSelection, LettersAreIgnoredWhileControlIsHeldOrTheTextToolIsCurrent) {
  frmPaint* doc = newImage(10, 10);
  pressKey(doc->PaintArea, Qt::Key_Control);
  EXPECT_TRUE(doc->CtrlDown);
  typeKey(doc->PaintArea, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(main->state().CurrentTool, kCursorTool);
  releaseKey(doc->PaintArea, Qt::Key_Control);
  EXPECT_FALSE(doc->CtrlDown);
  typeKey(doc->PaintArea, Qt::Key_B);
  EXPECT_EQ(main->state().CurrentTool, kRectangleTool);

  main->SelectTool(kTextTool);
  typeKey(doc->PaintArea, Qt::Key_P);
  EXPECT_EQ(main->state().CurrentTool, kTextTool);
}

// The new-image command leaves the focus on the tool column.
TEST_F(ToolSelection, LettersTypedOnTheToolColumnReachTheActiveDocument) {
  typeKey(main->LeftBar, Qt::Key_P);
  EXPECT_EQ(main->state().CurrentTool, kCursorTool);  // no document yet
  newImage(10, 10);
  typeKey(main->LeftBar, Qt::Key_P);
  EXPECT_EQ(main->state().CurrentTool, kPenTool);
}

// The button under the pointer rises and flattens again when the pointer
// leaves, from the pointer's own enter and leave events; the current tool's
// button stays sunken. A tool chosen by its letter while the pointer rests on
// the old tool's button leaves that button raised: the pointer is over it.
TEST_F(ToolSelection, ToolButtonsRiseUnderThePointer) {
  newImage(10, 10);
  HandDrawnButton* fill = main->Cmd[kFloodFillTool];
  HandDrawnButton* cursor = main->Cmd[kCursorTool];
  pointerTo(fill, QPoint(fill->width() - 1, fill->height() - 1));
  EXPECT_EQ(fill->look(), ButtonLook::Raised);
  pointerTo(cursor, QPoint(3, 3));
  EXPECT_EQ(fill->look(), ButtonLook::Flat);
  EXPECT_EQ(cursor->look(), ButtonLook::Sunken);

  typeKey(main->LeftBar, Qt::Key_P);
  EXPECT_EQ(main->Cmd[kPenTool]->look(), ButtonLook::Sunken);
  EXPECT_EQ(cursor->look(), ButtonLook::Raised);
  pointerTo(main->Cmd[kPenTool], QPoint(3, 3));
  EXPECT_EQ(cursor->look(), ButtonLook::Flat);
  EXPECT_EQ(main->Cmd[kPenTool]->look(), ButtonLook::Sunken);
}

}  // namespace
}  // namespace pm::test
