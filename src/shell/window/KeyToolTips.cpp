/*
 * Walks the menu bar and its submenus once, puts each item's key into its tooltip and connects to
 * the item's change signal to keep it current. The tool buttons get their letter from the tool
 * table in the same call, without such a connection.
 */
#include "shell/window/KeyToolTips.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "options/HandDrawnButton.h"
#include "shell/window/ShortcutList.h"
#include "shell/window/frmMain.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

void showKeyInToolTip(QAction& action) {
  if (action.shortcuts().isEmpty()) return;
  const QString tip = withKey(plainCaption(action), keyText(action.shortcuts()));
  // Setting the tooltip signals a change too; the second time round it is
  // already as wanted.
  if (action.toolTip() != tip) action.setToolTip(tip);
}

void showKeysInMenu(QMenu& menu) {
  menu.setToolTipsVisible(true);
  for (QAction* action : menu.actions()) {
    if (QMenu* sub = action->menu()) {
      // An entry that opens a submenu gets no key itself; its items are handled by the same walk,
      // to any depth.
      showKeysInMenu(*sub);
      continue;
    }
    showKeyInToolTip(*action);
    QObject::connect(action, &QAction::changed, action, [action] { showKeyInToolTip(*action); });
  }
}

}  // namespace

// "Open" with "Ctrl+O" gives "Open (Ctrl+O)"; passing that result in again returns it unchanged,
// so repeated calls add nothing.
QString withKey(const QString& caption, const QString& key) {
  const QString mark = QStringLiteral("(%1)").arg(key);
  if (caption.endsWith(mark)) return caption;
  return QStringLiteral("%1 %2").arg(caption, mark);
}

void showKeysInToolTips(frmMain& main) {
  for (QAction* title : main.menuBar()->actions())
    if (QMenu* menu = title->menu()) showKeysInMenu(*menu);
  for (int tool = 0; tool < kToolCount; ++tool) {
    HandDrawnButton& button = *main.Cmd[tool];
    button.setToolTip(withKey(button.toolTip(), QString(QChar(toolTable()[tool].shortcut))));
  }
}

}  // namespace pm
