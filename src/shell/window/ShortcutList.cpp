/*
 * Builds the list of the program's keys, one row of group, description and key text per entry.
 * Menu rows are read from the live menus and tool rows from the tool table and the buttons, so
 * they follow changes there; keys handled elsewhere in code are written out by hand and need a
 * matching edit when their handler changes. shortcutRows joins the parts in order and needs the
 * menus and tool buttons to be built. keyText turns keys into the text of a row.
 */
#include "shell/window/ShortcutList.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>

#include "options/HandDrawnButton.h"
#include "options/SizeKeys.h"
#include "shell/view/TextBoxKeys.h"
#include "shell/window/frmMain.h"
#include "tools/DragKeys.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

QString keyName(const QKeySequence& key) { return keyText(key); }

// A modifier key held alone, named as the key sequences name it ("Ctrl",
// not the key's own "Control").
QString modifierName(Qt::Key key) {
  // A key other than Control, Shift or Alt is taken for Meta.
  const Qt::KeyboardModifier modifier = key == Qt::Key_Control ? Qt::ControlModifier
                                        : key == Qt::Key_Shift ? Qt::ShiftModifier
                                        : key == Qt::Key_Alt   ? Qt::AltModifier
                                                               : Qt::MetaModifier;
  // The modifier is named through a combination with A, which is then cut off: "Ctrl+A" gives
  // "Ctrl".
  QString name = keyName(QKeyCombination(modifier, Qt::Key_A));
  name.chop(2);  // "+A"
  return name;
}

// A tool's name is its button's tooltip without the letter it ends with.
QString toolName(const QWidget& button) {
  QString name = button.toolTip();
  // "Pen (P)" becomes "Pen": one letter in brackets at the very end goes, with the spaces around
  // it. A tooltip without it is kept whole.
  static const QRegularExpression letter(QStringLiteral("\\s*\\(\\w\\)\\s*$"));
  return name.remove(letter);
}

void addToolRows(QList<ShortcutRow>& rows, const frmMain& main) {
  const QString group = QCoreApplication::translate("ShortcutList", "Herramientas");
  // Cmd and the tool table share one index, so the button and the shortcut at the same place
  // belong to the same tool.
  for (int tool = 0; tool < kToolCount; ++tool)
    rows.append({group, toolName(*main.Cmd[tool]), keyName(toolTable()[tool].shortcut)});
  rows.append(
      {group,
       QCoreApplication::translate("ShortcutList", "Tamaño de la herramienta: un paso menos"),
       keyName(kSmallerSizeKey)});
  rows.append({group,
               QCoreApplication::translate("ShortcutList", "Tamaño de la herramienta: un paso más"),
               keyName(kLargerSizeKey)});
  // The number of steps comes from the constant and is put in after translation, so a translated
  // text has to keep its %1.
  rows.append(
      {group,
       QCoreApplication::translate("ShortcutList", "Tamaño de la herramienta: %1 pasos menos")
           .arg(kShiftSizeSteps),
       keyName(Qt::SHIFT | kSmallerSizeKey)});
  rows.append({group,
               QCoreApplication::translate("ShortcutList", "Tamaño de la herramienta: %1 pasos más")
                   .arg(kShiftSizeSteps),
               keyName(Qt::SHIFT | kLargerSizeKey)});
  rows.append({group,
               QCoreApplication::translate(
                   "ShortcutList", "Al arrastrar: cuadrado, círculo o línea en pasos de 15°"),
               modifierName(kSquareKey)});
  rows.append({group, QCoreApplication::translate("ShortcutList", "Al arrastrar: desde el centro"),
               modifierName(kFromCentreKey)});
  rows.append({group,
               QCoreApplication::translate("ShortcutList",
                                           "Al empezar una selección: añadirla a la que flota"),
               modifierName(kSquareKey)});
  // Alt takes away as the centre key does (src/selection/SelectAreaTool.cpp).
  rows.append({group,
               QCoreApplication::translate("ShortcutList",
                                           "Al empezar una selección: quitarla de la que flota"),
               modifierName(Qt::Key_Alt) + QStringLiteral(", ") + modifierName(kFromCentreKey)});
  // The value selector's own keys (src/options/frmSelector.cpp).
  rows.append({group, QCoreApplication::translate("ShortcutList", "Selector de valores: un paso"),
               keyText({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right),
                        QKeySequence(Qt::Key_Down), QKeySequence(Qt::Key_Up)})});
  rows.append({group,
               QCoreApplication::translate("ShortcutList", "Selector de valores: diez pasos"),
               keyText({QKeySequence(Qt::Key_PageDown), QKeySequence(Qt::Key_PageUp)})});
}

void addMenuRows(QList<ShortcutRow>& rows, const QString& group, const QMenu& menu,
                 const QString& prefix) {
  // Goes down into submenus, adding their titles to the prefix so that a row shows the way to its
  // item. Greyed items are listed too, as the enabled state is not looked at.
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    // A submenu's own entry gives no row, just its contents.
    if (QMenu* sub = action->menu()) {
      addMenuRows(rows, group, *sub, prefix + plainCaption(*action) + QStringLiteral(" › "));
      continue;
    }
    // Items without a key are left out. An item with two keys gets one row: zooming in reads
    // "Acercar" with "Ctrl++, Ctrl+=".
    if (!action->shortcuts().isEmpty())
      rows.append({group, prefix + plainCaption(*action), keyText(action->shortcuts())});
  }
}

// The keys of a menu's room that are no item of it.
void addKeysBesideMenu(QList<ShortcutRow>& rows, const QString& group, frmMain& main,
                       const QMenu& menu) {
  // Menus are told apart by address, not by caption, so the test holds whatever language the
  // captions are in. Other menus add nothing here.
  if (&menu == main.File) {
    // src/shell/files/OpeningProgress.cpp and BackgroundSave.cpp.
    rows.append({group,
                 QCoreApplication::translate("ShortcutList", "Detener la apertura de una imagen"),
                 keyName(Qt::Key_Escape)});
    rows.append({group, QCoreApplication::translate("ShortcutList", "Detener el guardado en curso"),
                 keyName(Qt::Key_Escape)});
  } else if (&menu == main.View) {
    // src/shell/view/DocumentWheel.cpp.
    const QString wheel = QCoreApplication::translate("ShortcutList", "Rueda");
    rows.append({group,
                 QCoreApplication::translate("ShortcutList", "Acercar o alejar bajo el puntero"),
                 modifierName(Qt::Key_Control) + QLatin1Char('+') + wheel});
    rows.append({group, QCoreApplication::translate("ShortcutList", "Desplazar a los lados"),
                 modifierName(Qt::Key_Shift) + QLatin1Char('+') + wheel});
  } else if (&menu == main.Window) {
    // The workspace's own keys between its pictures, and the keys of the
    // picture frame's menu.
    rows.append({group, QCoreApplication::translate("ShortcutList", "Imagen siguiente"),
                 keyName(Qt::CTRL | Qt::Key_Tab)});
    rows.append({group, QCoreApplication::translate("ShortcutList", "Imagen anterior"),
                 keyName(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)});
    // The frame's menu can be read just while a picture is current; with no workspace or no
    // picture these rows are missing, so the list depends on when it is asked for.
    QMdiSubWindow* frame = main.workspace() ? main.workspace()->currentSubWindow() : nullptr;
    if (frame && frame->systemMenu())
      addMenuRows(rows, group, *frame->systemMenu(),
                  QCoreApplication::translate("ShortcutList", "Marco de la imagen") +
                      QStringLiteral(" › "));
  }
}

// Walking the tool column and the swatches without the mouse, while one of
// them has the focus (src/shell/window/ToolColumn.cpp,
// src/color/SwatchStrip.cpp).
void addPanelRows(QList<ShortcutRow>& rows) {
  const QString group = QCoreApplication::translate("ShortcutList", "Paneles");
  const QString arrows = keyText({QKeySequence(Qt::Key_Left), QKeySequence(Qt::Key_Right),
                                  QKeySequence(Qt::Key_Up), QKeySequence(Qt::Key_Down)});
  // Return is the key of the main block and Enter that of the number pad; Qt treats them as two
  // keys.
  const QString choose = keyText(
      {QKeySequence(Qt::Key_Space), QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  rows.append(
      {group,
       QCoreApplication::translate("ShortcutList", "Columna de herramientas: ir a la vecina"),
       arrows});
  rows.append(
      {group,
       QCoreApplication::translate("ShortcutList", "Columna de herramientas: elegir la marcada"),
       choose});
  rows.append(
      {group, QCoreApplication::translate("ShortcutList", "Muestras: ir a la vecina"), arrows});
  rows.append({group,
               QCoreApplication::translate("ShortcutList", "Muestras: la primera o la última"),
               keyText({QKeySequence(Qt::Key_Home), QKeySequence(Qt::Key_End)})});
  rows.append(
      {group, QCoreApplication::translate("ShortcutList", "Muestras: elegir la marcada"), choose});
  // Leaving a picture's window (src/shell/window/PictureTabbing.cpp).
  rows.append({group,
               QCoreApplication::translate("ShortcutList", "De la imagen a la columna de herramientas"),
               keyText({QKeySequence(Qt::Key_Tab)})});
  // Written as Shift with Tab, the keys the user presses, though the picture's key filter receives
  // them as Backtab.
  rows.append({group, QCoreApplication::translate("ShortcutList", "De la imagen a las muestras"),
               keyText({QKeySequence(Qt::SHIFT | Qt::Key_Tab)})});
}

void addTextBoxRows(QList<ShortcutRow>& rows) {
  const QString group = QCoreApplication::translate("ShortcutList", "Cuadro de texto");
  // The captions come from the text box's own key table and are looked up in the "TextBox"
  // context, not in the one used for the group.
  for (const TextBoxKey& row : textBoxKeys())
    rows.append({group, QCoreApplication::translate("TextBox", row.caption), keyText(keysOf(row))});
}

void addDialogRows(QList<ShortcutRow>& rows) {
  // src/platform/DialogKeys.cpp.
  const QString group = QCoreApplication::translate("ShortcutList", "Cuadros de diálogo");
  rows.append({group, QCoreApplication::translate("ShortcutList", "Aceptar"),
               keyText({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})});
  // Cancel is a standard key that depends on the platform and may have several bindings, so Qt is
  // asked for the list.
  rows.append({group, QCoreApplication::translate("ShortcutList", "Cancelar"),
               keyText(QKeySequence::keyBindings(QKeySequence::Cancel))});
}

}  // namespace

// NativeText gives the names as the platform shows them to users; the portable form is meant for
// storage.
QString keyText(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }

// Keeps the order given; an empty list gives an empty text.
QString keyText(const QList<QKeySequence>& keys) {
  QStringList texts;
  for (const QKeySequence& key : keys) texts.append(keyText(key));
  return texts.join(QStringLiteral(", "));
}

QString plainCaption(const QAction& action) {
  QString caption = action.text();
  // Removes an ampersand not followed by another: "&Archivo" becomes "Archivo", and in "Negro &&
  // Blanco" the first stays and the second goes, leaving "Negro & Blanco".
  static const QRegularExpression accessMark(QStringLiteral("&(?!&)"));
  return caption.remove(accessMark).trimmed();
}

// Tools come first, then the menus in bar order, with a menu's extra keys after its items under
// the same group, then panels, text box and dialogs. The list is made afresh at each call.
QList<ShortcutRow> shortcutRows(frmMain& main) {
  QList<ShortcutRow> rows;
  addToolRows(rows, main);
  for (QAction* title : main.menuBar()->actions()) {
    QMenu* menu = title->menu();
    // An entry of the bar that opens no menu is skipped.
    if (!menu) continue;
    const QString group = plainCaption(*title);
    addMenuRows(rows, group, *menu, {});
    addKeysBesideMenu(rows, group, main, *menu);
  }
  addPanelRows(rows);
  addTextBoxRows(rows);
  addDialogRows(rows);
  return rows;
}

}  // namespace pm
