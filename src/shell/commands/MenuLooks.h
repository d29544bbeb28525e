#pragma once

#include <QList>
#include <functional>

class QAction;
class QMenu;

namespace pm {

// A menu whose items are greyed to suit as it drops down: `dropDown` sets
// their looks when the menu opens, and once it closes `items` are all
// enabled again. The looks are only seen while the menu shows; the items'
// shortcuts then reach their commands whatever the menu was like when last
// opened, and each command does nothing where it has nothing to act on.
void greyWhileShown(QMenu& menu, std::function<void()> dropDown, QList<QAction*> items);

}  // namespace pm
