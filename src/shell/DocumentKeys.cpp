// Keys typed in a document window: the Control key state and the tools'
// shortcut letters.

#include <QKeyEvent>

#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/ToolTable.h"

namespace pm {

void frmPaint::Form_KeyDown(int keyCode) {
  if (keyCode == Qt::Key_Control) CtrlDown = true;
  // Letters typed into the text tool are text, and Control+letter belongs to
  // the menus.
  if (main_.state().CurrentTool == kTextTool || CtrlDown) return;
  const int tool = toolForShortcut(keyCode);
  if (tool >= 0) main_.SelectTool(tool);
}

void frmPaint::Form_KeyUp(int keyCode) {
  if (keyCode == Qt::Key_Control) CtrlDown = false;
}

bool frmPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
  } else if (event->type() == QEvent::KeyRelease) {
    // A held key repeats as release-press pairs; only the real release counts.
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->isAutoRepeat()) Form_KeyUp(key->key());
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace pm
