// The tool column on the left of the main window: one hand-drawn button per
// tool in three groups split by etched separators, with hover feedback.

#include <QCoreApplication>
#include <QKeyEvent>

#include "options/HandDrawnButton.h"
#include "options/HoverButtons.h"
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

// After a new image the keyboard focus rests on the tool column; letters
// typed there reach the active document as if typed in it, so a shortcut
// works at once without a click on the canvas first.
class ToolColumnKeys : public QObject {
 public:
  explicit ToolColumnKeys(frmMain& main) : QObject(main.LeftBar), main_(main) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
      const auto& key = *static_cast<QKeyEvent*>(event);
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
  frmMain& main_;
};

}  // namespace

void frmMain::buildToolColumn() {
  const auto& tools = toolTable();
  for (int i = 0; i < kToolCount; ++i) {
    const ToolDefinition& tool = tools[i];
    auto* button = new HandDrawnButton(LeftBar, tool.icon());
    button->Move(tool.buttonLeft, tool.buttonTop, kButtonSize, kButtonSize);
    button->setLook(ButtonLook::Flat);
    button->setToolTip(QCoreApplication::translate("Tools", tool.tooltip));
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
  // A button under the pointer looks raised, the others flat; the current
  // tool's button keeps its sunken look.
  giveRowHoverFeedback(Cmd, state_.ToolPressed);
}

}  // namespace pm
