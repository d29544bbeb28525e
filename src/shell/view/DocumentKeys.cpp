// Keys typed in a document window: the Control key state, the keys that
// shape a drag, the size keys and the tools' shortcut letters.

#include <QKeyEvent>

#include "options/SizeKeys.h"
#include "options/frmControls.h"
#include "shell/view/TextBox.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"
#include "tools/DispatchTool.h"
#include "tools/DragConstraint.h"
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

void frmPaint::keyPressed(const QKeyEvent& key) {
  // The Control key may come up where this window never sees it: in the
  // dialog a Control shortcut opened, or in another window. Every other key
  // brings the keyboard's own Control state along, so the state a letter
  // meets is never stale.
  if (key.key() != Qt::Key_Control) CtrlDown = key.modifiers().testFlag(Qt::ControlModifier);
  // A modifier's own press may come without its flag; its key says it.
  DragKeys keys = dragKeysOf(key.modifiers());
  if (key.key() == kSquareKey) keys.square = true;
  if (key.key() == kFromCentreKey) keys.fromCentre = true;
  if (key.key() == Qt::Key_Alt) keys.alt = true;
  followDragKeys(keys);
  // "[" and "]" size the current tool, except as text typed into the box.
  const int steps = sizeKeySteps(key.key(), key.modifiers());
  if (steps != 0 && !CtrlDown && TextInput->isHidden())
    stepToolSize(main_, main_.controls() ? main_.controls()->selector() : nullptr, steps);
  Form_KeyDown(key.key());
}

void frmPaint::keyReleased(const QKeyEvent& key) {
  // A held key repeats as release-press pairs; only the real release counts.
  if (key.isAutoRepeat()) return;
  // A modifier's own release may still carry its flag.
  DragKeys keys = dragKeysOf(key.modifiers());
  if (key.key() == kSquareKey) keys.square = false;
  if (key.key() == kFromCentreKey) keys.fromCentre = false;
  if (key.key() == Qt::Key_Alt) keys.alt = false;
  followDragKeys(keys);
  Form_KeyUp(key.key());
}

void frmPaint::followDragKeys(DragKeys keys) {
  if (keys == dragKeys_) return;
  dragKeys_ = keys;
  if (!Drawing || !followsDragKeys(main_.state())) return;
  const ImagePosition p = imagePosition(dragX_, dragY_, model_.ZoomPercent);
  DispatchTool(*this, model_.Buffer, p.X, p.Y, model_.ZoomPercent, Drawing);
  showPointerLabels(dragX_, dragY_);
}

bool frmPaint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress)
    keyPressed(*static_cast<QKeyEvent*>(event));
  else if (event->type() == QEvent::KeyRelease)
    keyReleased(*static_cast<QKeyEvent*>(event));
  return QWidget::eventFilter(watched, event);
}

}  // namespace pm
