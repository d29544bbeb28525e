#pragma once

#include <QKeySequence>
#include <span>

class QKeyEvent;
class QWidget;

namespace pm {

// The keys the text tool's box answers itself while it has the focus: the
// menus' keys of the same name (Ctrl+Z, Ctrl+C, Delete, ...) act on the
// typed text then, not on the image. The box holds on to exactly these
// (installTextBoxKeys), and the shortcut window lists them.
struct TextBoxKey {
  QKeySequence::StandardKey standard;  // the desktop's keys for it, or UnknownKey
  QKeyCombination key;                 // else this one key
  const char* caption;                 // translated in the "TextBox" context
};

std::span<const TextBoxKey> textBoxKeys();

// A row's keys on this desktop.
QList<QKeySequence> keysOf(const TextBoxKey& row);

// Whether a key event is one of the box's keys.
bool isTextBoxKey(const QKeyEvent& key);

// Makes the box keep its keys from the menus' shortcuts.
void installTextBoxKeys(QWidget& box);

}  // namespace pm
