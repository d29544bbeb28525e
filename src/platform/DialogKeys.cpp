#include "platform/DialogKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace pm {

namespace {

// Watches the dialog window itself: a key its controls leave unused (a line
// edit passes Return on, a radio button Escape) climbs to the window and is
// answered here.
class DialogKeyFilter : public QObject {
 public:
  DialogKeyFilter(QWidget& dialog, std::function<void()> accept, std::function<void()> cancel)
      : QObject(&dialog), dialog_(dialog), accept_(std::move(accept)), cancel_(std::move(cancel)) {
    dialog.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &dialog_ || event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cancel)) {
      cancel_();
      return true;
    }
    if (!isAcceptKey(*key)) return false;
    if (auto* button = qobject_cast<QPushButton*>(dialog_.focusWidget()))
      button->click();
    else
      accept_();
    return true;
  }

 private:
  static bool isAcceptKey(const QKeyEvent& key) {
    const auto mods = key.modifiers() & ~Qt::KeypadModifier;
    return mods == Qt::NoModifier && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
  }

  QWidget& dialog_;
  std::function<void()> accept_;
  std::function<void()> cancel_;
};

}  // namespace

void acceptAndCancelKeys(QWidget& dialog, std::function<void()> accept,
                         std::function<void()> cancel) {
  new DialogKeyFilter(dialog, std::move(accept), std::move(cancel));
}

}  // namespace pm
