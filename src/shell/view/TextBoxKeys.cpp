/*
 * Keeps the text box's editing keys from the menus' shortcuts. Qt offers a key to the focused
 * widget as a ShortcutOverride event before it matches shortcuts; the filter installed here
 * accepts those found in one table, which also supplies the public list, so the two cannot drift
 * apart.
 */
#include "shell/view/TextBoxKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

namespace pm {

namespace {

// A row with a standard key leaves its own key empty, since keysOf reads that only for UnknownKey.
constexpr TextBoxKey kTextBoxKeys[] = {
    {QKeySequence::UnknownKey, Qt::Key_Return, QT_TRANSLATE_NOOP("TextBox", "Nueva línea")},
    {QKeySequence::UnknownKey, Qt::SHIFT | Qt::Key_Return,
     QT_TRANSLATE_NOOP("TextBox", "Nueva línea")},
    {QKeySequence::Undo, {}, QT_TRANSLATE_NOOP("TextBox", "Deshacer lo escrito")},
    {QKeySequence::Redo, {}, QT_TRANSLATE_NOOP("TextBox", "Rehacer lo escrito")},
    {QKeySequence::Cut, {}, QT_TRANSLATE_NOOP("TextBox", "Cortar texto")},
    {QKeySequence::Copy, {}, QT_TRANSLATE_NOOP("TextBox", "Copiar texto")},
    {QKeySequence::Paste, {}, QT_TRANSLATE_NOOP("TextBox", "Pegar texto")},
    {QKeySequence::SelectAll, {}, QT_TRANSLATE_NOOP("TextBox", "Seleccionar todo el texto")},
    // Delete alone: the desktop's other delete keys (Ctrl+D) stay the menus'.
    {QKeySequence::UnknownKey, Qt::Key_Delete,
     QT_TRANSLATE_NOOP("TextBox", "Borrar el carácter siguiente")},
};

// Asked before any menu shortcut acts: accepting keeps the key for the box.
class TextBoxKeyKeeper : public QObject {
 public:
  explicit TextBoxKeyKeeper(QWidget& box) : QObject(&box) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        isTextBoxKey(*static_cast<QKeyEvent*>(event))) {
      event->accept();
      // Only the override stops here; the key press that follows passes through, and the box acts
      // on it.
      return true;
    }
    return false;
  }
};

}  // namespace

std::span<const TextBoxKey> textBoxKeys() { return kTextBoxKeys; }

QList<QKeySequence> keysOf(const TextBoxKey& row) {
  // May give several sequences, or none where the platform binds nothing; such a row then matches
  // no key.
  if (row.standard != QKeySequence::UnknownKey) return QKeySequence::keyBindings(row.standard);
  return {QKeySequence(row.key)};
}

bool isTextBoxKey(const QKeyEvent& key) {
  // Modifiers count in the comparison, so Shift+Return needs its own row beside Return.
  const QKeySequence pressed(key.keyCombination());
  for (const TextBoxKey& row : kTextBoxKeys)
    if (keysOf(row).contains(pressed)) return true;
  return false;
}

// The box, as parent, deletes the filter.
void installTextBoxKeys(QWidget& box) { box.installEventFilter(new TextBoxKeyKeeper(box)); }

}  // namespace pm
