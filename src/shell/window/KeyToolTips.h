#pragma once

#include <QString>

namespace pm {

class frmMain;

// The caption followed by its key in brackets, unless it already ends so
// (the tool buttons' tooltips name their letter themselves).
QString withKey(const QString& caption, const QString& key);

// Every item of the menu bar that has a key names it in its tooltip, which
// the menus show, and so does every tool button. An item's tooltip follows
// its caption and key when either changes.
void showKeysInToolTips(frmMain& main);

}  // namespace pm
