/*
 * Arranges the document windows for the menu's commands. Both tilings go through tileWindows(),
 * which cuts the workspace along one axis and gives each window the full extent of the other;
 * cascading is left to QMdiArea.
 */
#include "shell/window/WindowArrangement.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/files/FilterHook.h"
#include "shell/view/WindowHost.h"

namespace pm {

void tileWindows(QMdiArea& workspace, Tiling tiling) {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : workspace.subWindowList())
    if (window->isVisible() && !window->isMinimized()) windows.append(window);
  // With no window to tile, the division by count below would be a division by zero.
  if (windows.isEmpty()) return;
  // The whole workspace, as it shows once the tiled windows fit in it: the
  // scroll bars that windows reaching outside it had called up then go.
  const QRect area(QPoint(0, 0), workspace.contentsRect().size());
  const int count = static_cast<int>(windows.size());
  const bool stacked = tiling == Tiling::Stacked;
  const int share = (stacked ? area.height() : area.width()) / count;
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* window = windows[i];
    if (window->isMaximized()) window->showNormal();
    const int start = i * share;
    // Three windows side by side in a width of 1000 get a share of 333: they start at 0, 333 and
    // 666, and the last is 334 wide, so no strip stays bare.
    const int length = i + 1 < count ? share : (stacked ? area.height() : area.width()) - start;
    window->setGeometry(stacked ? QRect(area.left(), area.top() + start, area.width(), length)
                                : QRect(area.left() + start, area.top(), length, area.height()));
  }
}

void ArrHorizontal_Click(WindowHost& main) { tileWindows(*main.workspace(), Tiling::Stacked); }

void ArrVertival_Click(WindowHost& main) { tileWindows(*main.workspace(), Tiling::SideBySide); }

void Cascade_Click(WindowHost& main) {
  main.workspace()->cascadeSubWindows();
  RunFilter(main, QStringLiteral("filter.exe"));
}

}  // namespace pm
