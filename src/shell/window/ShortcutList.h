#pragma once

#include <QList>
#include <QString>

class QAction;
class QKeySequence;

namespace pm {

class frmMain;

// One key of the program as the shortcut window lists it.
struct ShortcutRow {
  QString group;    // "Herramientas", a menu's title, "Cuadro de texto", ...
  QString caption;  // what the key does
  QString keys;     // the key or keys, as the desktop writes them
};

// Every key of the program, in groups: the tools' letters from the tool
// table and the keys that shape a drag or size a tool; each menu's items
// with their keys, read from the actions themselves, and the keys beside
// them that are no menu item; the document frames' keys; the keys that walk
// the tool column and the swatches; the text box's keys; the dialogs' keys.
QList<ShortcutRow> shortcutRows(frmMain& main);

// A key sequence as the desktop writes it; several joined by commas.
QString keyText(const QKeySequence& key);
QString keyText(const QList<QKeySequence>& keys);

// A menu item's caption without its access-key mark.
QString plainCaption(const QAction& action);

}  // namespace pm
