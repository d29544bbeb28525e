#include "shell/window/LayoutKeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "platform/KeyPositions.h"

namespace pm {

namespace {

constexpr Qt::KeyboardModifiers kShortcutModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// What the US layout types on the key, for widgets that read the text of a
// key (a dropped-down menu finds its item's access key by it).
QString usText(int key, Qt::KeyboardModifiers modifiers) {
  if (modifiers & kShortcutModifiers) return {};
  const QChar c(static_cast<char16_t>(key));
  return QString(modifiers.testFlag(Qt::ShiftModifier) ? c : c.toLower());
}

// A widget the user types text into, or a list that finds its rows by the
// letters typed: what it is given is the user's letter.
bool takesText(const QWidget& widget) {
  return widget.testAttribute(Qt::WA_InputMethodEnabled) ||
         qobject_cast<const QAbstractItemView*>(&widget);
}

void collectMenuActions(const QList<QAction*>& actions, QList<QAction*>& into) {
  for (QAction* action : actions) {
    into.append(action);
    if (QMenu* menu = action->menu()) collectMenuActions(menu->actions(), into);
  }
}

// The enabled action of a window that the key sequence triggers: the items
// of its menus and the window's own actions.
QAction* actionOfKey(QWidget& window, const QKeySequence& sequence) {
  QList<QAction*> actions = window.actions();
  if (auto* main = qobject_cast<QMainWindow*>(&window))
    if (QMenuBar* bar = main->menuBar()) collectMenuActions(bar->actions(), actions);
  for (QAction* action : actions)
    if (action->isEnabled() && action->shortcuts().contains(sequence)) return action;
  return nullptr;
}

// Alt and a letter drop down the menu whose access key it is.
bool openMenuOfAccessKey(QWidget& window, const QKeySequence& sequence) {
  auto* main = qobject_cast<QMainWindow*>(&window);
  QMenuBar* bar = main ? main->menuBar() : nullptr;
  if (!bar || !bar->isVisible()) return false;
  for (QAction* action : bar->actions()) {
    if (action->isEnabled() && action->isVisible() && action->menu() &&
        QKeySequence::mnemonic(action->text()) == sequence) {
      bar->setActiveAction(action);
      return true;
    }
  }
  return false;
}

// The key's own event is answered by its copy: accepted, it does not climb
// on to the widget's parents to be taken again there.
void deliverAs(QWidget& widget, QKeyEvent& key, int usKey) {
  QKeyEvent copy(key.type(), usKey, key.modifiers(), key.nativeScanCode(), key.nativeVirtualKey(),
                 key.nativeModifiers(), usText(usKey, key.modifiers()), key.isAutoRepeat(),
                 key.count(), key.device());
  QCoreApplication::sendEvent(&widget, &copy);
  key.accept();
}

// Asks the widget, as the shortcut handling does before any action, whether
// it keeps the key for itself.
bool claimsKey(QWidget& widget, const QKeyEvent& key, int usKey) {
  QKeyEvent ask(QEvent::ShortcutOverride, usKey, key.modifiers(), key.nativeScanCode(),
                key.nativeVirtualKey(), key.nativeModifiers(), QString(), key.isAutoRepeat(),
                key.count(), key.device());
  ask.ignore();
  QCoreApplication::sendEvent(&widget, &ask);
  return ask.isAccepted();
}

}  // namespace

LayoutKeys::LayoutKeys(QObject* parent) : QObject(parent) {}

bool LayoutKeys::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::KeyPress;
  if (!press && event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget) return false;
  auto& key = *static_cast<QKeyEvent*>(event);
  const int usKey = keyByPosition(key);
  if (usKey == key.key()) return false;
  if (press && (key.modifiers() & kShortcutModifiers)) {
    if (claimsKey(*widget, key, usKey)) {
      deliverAs(*widget, key, usKey);
      return true;
    }
    QWidget& window = *widget->window();
    const QKeySequence sequence(QKeyCombination(key.modifiers(), Qt::Key(usKey)));
    if (QAction* action = actionOfKey(window, sequence)) {
      action->trigger();
      key.accept();
      return true;
    }
    if ((key.modifiers() & kShortcutModifiers) == Qt::AltModifier &&
        openMenuOfAccessKey(window, sequence)) {
      key.accept();
      return true;
    }
  }
  if (takesText(*widget)) return false;
  deliverAs(*widget, key, usKey);
  return true;
}

}  // namespace pm
