#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "platform/DialogKeys.h"
#include "support/KeyInput.h"

namespace pm {
namespace {

// A dialog window with the controls the program's dialogs are made of; it
// records what the keys make it do.
struct KeyedDialog {
  KeyedDialog() {
    window.setWindowFlags(Qt::Dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, [this] { done += "ok-button "; });
    QObject::connect(leave, &QPushButton::clicked, [this] { done += "leave-button "; });
    acceptAndCancelKeys(
        window, [this] { done += "accept "; }, [this] { done += "cancel "; });
    window.show();
  }

  QWidget window;
  QLineEdit* edit = new QLineEdit(&window);
  QRadioButton* option = new QRadioButton(&window);
  QPushButton* ok = new QPushButton(&window);
  QPushButton* leave = new QPushButton(&window);
  QString done;
};

TEST(DialogKeys, ReturnAcceptsEscapeCancelsWhereverTheFocusIs) {
  const struct {
    int focus;  // 0 line edit, 1 option button, 2 default button, 3 other button, 4 none
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* done;
  } cases[] = {
      {0, Qt::Key_Return, Qt::NoModifier, "accept "},
      {0, Qt::Key_Enter, Qt::KeypadModifier, "accept "},
      {1, Qt::Key_Return, Qt::NoModifier, "accept "},
      {4, Qt::Key_Return, Qt::NoModifier, "accept "},
      {2, Qt::Key_Return, Qt::NoModifier, "ok-button "},
      // Return on the button the user is on presses that button.
      {3, Qt::Key_Return, Qt::NoModifier, "leave-button "},
      {0, Qt::Key_Escape, Qt::NoModifier, "cancel "},
      {1, Qt::Key_Escape, Qt::NoModifier, "cancel "},
      {3, Qt::Key_Escape, Qt::NoModifier, "cancel "},
      {4, Qt::Key_Escape, Qt::NoModifier, "cancel "},
      {0, Qt::Key_Return, Qt::ShiftModifier, ""},
      {0, Qt::Key_Return, Qt::ControlModifier, ""},
      {0, Qt::Key_A, Qt::NoModifier, ""},
  };
  for (const auto& c : cases) {
    KeyedDialog d;
    QWidget* focus[] = {d.edit, d.option, d.ok, d.leave, nullptr};
    if (focus[c.focus]) focus[c.focus]->setFocus();
    test::typeKey(&d.window, c.key, c.modifiers);
    EXPECT_EQ(d.done, QString::fromLatin1(c.done))
        << "focus " << c.focus << " key " << std::hex << c.key << " mods " << c.modifiers;
  }
}

}  // namespace
}  // namespace pm
