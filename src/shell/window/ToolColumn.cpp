// The tool column on the left of the main window: one hand-drawn button per
// tool in three groups split by etched separators, with hover feedback.

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <cstdlib>

#include "options/HandDrawnButton.h"
#include "options/HoverButtons.h"
#include "platform/AccessibleControl.h"
#include "platform/SystemColours.h"
#include "shell/view/frmPaint.h"
#include "shell/window/frmMain.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

constexpr int kButtonSize = 28;
constexpr int kSeparatorTops[] = {0, 68, 200};
constexpr int kSeparatorWidth = 61;
constexpr int kSeparatorHeight = 4;

// The button the arrow `key` leads to from `from`: the nearest whose centre
// lies that way, a step straight along counting more than a step aside; -1
// at the column's edge.
int neighbourTowards(const std::array<HandDrawnButton*, kToolCount>& buttons, int from, int key) {
  const QPoint start = buttons[from]->geometry().center();
  int best = -1;
  int bestCost = 0;
  for (int i = 0; i < kToolCount; ++i) {
    const QPoint d = buttons[i]->geometry().center() - start;
    const int along = key == Qt::Key_Up     ? -d.y()
                      : key == Qt::Key_Down ? d.y()
                      : key == Qt::Key_Left ? -d.x()
                                            : d.x();
    const int aside = key == Qt::Key_Up || key == Qt::Key_Down ? std::abs(d.x()) : std::abs(d.y());
    if (along <= 0 || aside > along) continue;
    const int cost = along + 2 * aside;
    if (best < 0 || cost < bestCost) best = i, bestCost = cost;
  }
  return best;
}

bool isArrow(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

// After a new image the keyboard focus rests on the tool column; letters
// typed there reach the active document as if typed in it, so a shortcut
// works at once without a click on the canvas first. The arrow keys walk
// the buttons (a dotted mark shows the one reached, from the first arrow
// on, so the column looks as it always did until the keyboard is used) and
// Space or Return chooses it.
class ToolColumnKeys : public QObject {
 public:
  explicit ToolColumnKeys(frmMain& main) : QObject(main.LeftBar), main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) markButton(-1);
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
      const auto& key = *static_cast<QKeyEvent*>(event);
      if (press && walk(key)) return true;
      if (frmPaint* document = main_.activeDocument()) {
        if (press)
          document->keyPressed(key);
        else
          document->keyReleased(key);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool walk(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return false;
    if (isArrow(key.key())) {
      if (marked_ < 0) {
        markButton(main_.state().CurrentTool);
      } else if (const int next = neighbourTowards(main_.Cmd, marked_, key.key()); next >= 0) {
        markButton(next);
      }
      return true;
    }
    const bool choose =
        key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (!choose || marked_ < 0) return false;
    main_.SelectTool(marked_);
    return true;
  }

  void markButton(int tool) {
    if (marked_ >= 0) main_.Cmd[marked_]->setFocusMark(false);
    marked_ = tool;
    if (tool < 0) return;
    main_.Cmd[tool]->setFocusMark(true);
    // A screen reader follows the mark as if the button had the focus.
    QAccessibleEvent moved(main_.Cmd[tool], QAccessible::Focus);
    QAccessible::updateAccessibility(&moved);
  }

  frmMain& main_;
  int marked_ = -1;
};

}  // namespace

void frmMain::buildToolColumn() {
  const auto& tools = toolTable();
  for (int i = 0; i < kToolCount; ++i) {
    const ToolDefinition& tool = tools[i];
    auto* button = new HandDrawnButton(LeftBar, tool.icon());
    button->Move(tool.buttonLeft, tool.buttonTop, kButtonSize, kButtonSize);
    button->setToolTip(QCoreApplication::translate("Tools", tool.tooltip));
    // A tool button is named by its tooltip; the current tool's is checked.
    describeControl(*button, QAccessible::Button);
    setControlChecked(*button, false);
    button->setLook(ButtonLook::Flat);
    connect(button, &PictureBox::clicked, this, [this, i] { SelectTool(i); });
    Cmd[i] = button;
    MyCursor[i] = tool.cursor ? tool.cursor() : QCursor(Qt::ArrowCursor);
  }
  for (int i = 0; i < static_cast<int>(SplitH.size()); ++i) {
    SplitH[i] = new PictureBox(LeftBar);
    SplitH[i]->Move(0, kSeparatorTops[i], kSeparatorWidth, kSeparatorHeight);
    SplitH[i]->setBackColor(systemColour(SystemColour::ButtonFace));
  }
  LeftBar->installEventFilter(new ToolColumnKeys(*this));
  LeftBar->setAccessibleName(QCoreApplication::translate("ToolColumn", "Herramientas"));
  // A button under the pointer looks raised, the others flat; the current
  // tool's button keeps its sunken look.
  giveRowHoverFeedback(Cmd, state_.ToolPressed);
}

}  // namespace pm
