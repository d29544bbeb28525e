// "Ayuda > Atajos de teclado" lists every key of the program, read from the
// actions and tables themselves, and its filter box narrows the list. The
// tooltips of the menu items and tool buttons name their keys.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeWidget>
#include <tuple>

#include "options/HandDrawnButton.h"
#include "shell/view/CanvasView.h"
#include "shell/view/TextBox.h"
#include "shell/window/ShortcutWindow.h"
#include "support/MainWindowFixture.h"
#include "tools/ToolTable.h"

namespace pm::test {
namespace {

struct Row {
  QString group;
  QString caption;
  QString keys;
  bool shown;
};

QString native(const QKeySequence& key) { return key.toString(QKeySequence::NativeText); }
QString native(const QList<QKeySequence>& keys) {
  QStringList texts;
  for (const QKeySequence& key : keys) texts.append(native(key));
  return texts.join(QStringLiteral(", "));
}

// Every item of a menu and its submenus that has a key, with the menu's
// title.
void itemsWithKeys(const QMenu& menu, const QString& title,
                   QList<std::pair<QString, QAction*>>& out) {
  for (QAction* action : menu.actions()) {
    if (action->menu())
      itemsWithKeys(*action->menu(), title, out);
    else if (!action->shortcuts().isEmpty())
      out.append({title, action});
  }
}

class ShortcutWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    doc = newImage(8, 6);
  }

  // Opened with its key, as the user does.
  ShortcutWindow& open() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ControlModifier);
    QApplication::processEvents();
    ShortcutWindow* window = main->shortcutWindow();
    EXPECT_NE(window, nullptr);
    return *window;
  }

  static QList<Row> rows(const ShortcutWindow& window) {
    QList<Row> rows;
    const QTreeWidget& list = *window.list();
    for (int g = 0; g < list.topLevelItemCount(); ++g) {
      const QTreeWidgetItem* group = list.topLevelItem(g);
      for (int r = 0; r < group->childCount(); ++r) {
        const QTreeWidgetItem* row = group->child(r);
        rows.append(
            {group->text(0), row->text(0), row->text(1), !group->isHidden() && !row->isHidden()});
      }
    }
    return rows;
  }

  static bool lists(const QList<Row>& rows, const QString& group, const QString& caption,
                    const QString& keys) {
    for (const Row& row : rows)
      if (row.group == group && row.caption == caption && row.keys == keys) return true;
    return false;
  }

  QList<std::pair<QString, QAction*>> menuItemsWithKeys() {
    QList<std::pair<QString, QAction*>> items;
    for (QAction* title : main->menuBar()->actions())
      if (title->menu())
        itemsWithKeys(*title->menu(), title->text().remove(QLatin1Char('&')), items);
    return items;
  }

  frmPaint* doc = nullptr;
};

TEST_F(ShortcutWindowTest, ListsEveryMenuItemWithAKeyAndEveryToolLetter) {
  ShortcutWindow& window = open();
  ASSERT_TRUE(window.isVisible());
  EXPECT_FALSE(window.isModal());
  EXPECT_EQ(window.parentWidget(), main.get());
  const QList<Row> shown = rows(window);

  const auto items = menuItemsWithKeys();
  EXPECT_GE(items.size(), 20);
  for (const auto& [title, action] : items) {
    const QString caption = action->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(lists(shown, title, caption, native(action->shortcuts())))
        << title.toStdString() << " > " << caption.toStdString() << " "
        << native(action->shortcuts()).toStdString();
  }
  // The picture frame's own menu, whose keys act on the active picture
  // (which ones depends on the desktop).
  auto* frame = qobject_cast<QMdiSubWindow*>(doc->frameWindow());
  ASSERT_TRUE(frame && frame->systemMenu());
  for (QAction* action : frame->systemMenu()->actions()) {
    if (action->shortcuts().isEmpty()) continue;
    const QString caption =
        QStringLiteral("Marco de la imagen › ") + action->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(lists(shown, QStringLiteral("Ventana"), caption, native(action->shortcuts())))
        << caption.toStdString() << " " << native(action->shortcuts()).toStdString();
  }
  const auto& tools = toolTable();
  for (int tool = 0; tool < kToolCount; ++tool) {
    QString name = QString::fromLatin1(tools[tool].tooltip);
    name.chop(4);  // " (P)"
    EXPECT_TRUE(lists(shown, QStringLiteral("Herramientas"), name,
                      QString(QLatin1Char(tools[tool].shortcut))))
        << name.toStdString();
  }

  // The keys that are no menu item: a tool's size, the keys held while
  // dragging, the text box's own keys, Escape while a picture opens.
  EXPECT_TRUE(lists(shown, QStringLiteral("Herramientas"),
                    QStringLiteral("Tamaño de la herramienta: un paso menos"),
                    QStringLiteral("[")));
  EXPECT_TRUE(lists(shown, QStringLiteral("Herramientas"),
                    QStringLiteral("Al arrastrar: desde el centro"),
                    native(QKeySequence(Qt::CTRL | Qt::Key_A)).chopped(2)));
  EXPECT_TRUE(lists(shown, QStringLiteral("Cuadro de texto"), QStringLiteral("Deshacer lo escrito"),
                    native(QKeySequence::keyBindings(QKeySequence::Undo))));
  EXPECT_TRUE(lists(shown, QStringLiteral("Archivo"),
                    QStringLiteral("Detener la apertura de una imagen"), QStringLiteral("Esc")));
  EXPECT_TRUE(lists(shown, QStringLiteral("Ayuda"), QStringLiteral("Atajos de teclado"),
                    native(QKeySequence(Qt::CTRL | Qt::Key_F1))));
}

// Read from the actions each time it opens, the list cannot fall behind a
// key that changed.
TEST_F(ShortcutWindowTest, FollowsAKeyThatChanged) {
  main->Undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
  ShortcutWindow& window = open();
  EXPECT_TRUE(lists(rows(window), QStringLiteral("Editar"), QStringLiteral("Deshacer"),
                    native(QKeySequence(Qt::CTRL | Qt::Key_U))));
  EXPECT_EQ(main->Undo->toolTip(),
            QStringLiteral("Deshacer (%1)").arg(native(QKeySequence(Qt::CTRL | Qt::Key_U))));
}

// The workspace's own keys the window lists beside the Window menu's items
// do what it says.
TEST_F(ShortcutWindowTest, ControlTabGoesToTheOtherPicture) {
  frmPaint* second = newImage(8, 6);
  ASSERT_EQ(main->activeDocument(), second);
  EXPECT_TRUE(lists(rows(open()), QStringLiteral("Ventana"), QStringLiteral("Imagen siguiente"),
                    native(QKeySequence(Qt::CTRL | Qt::Key_Tab))));
  main->shortcutWindow()->close();
  QApplication::processEvents();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(main->activeDocument(), doc);
}

// While the text box has the focus it keeps some of the menus' keys for
// its typing (Ctrl+Z undoes the typing); the window's "Cuadro de texto"
// rows name exactly those, and the others still reach the menus.
TEST_F(ShortcutWindowTest, TextBoxRowsAreTheMenuKeysTheBoxKeeps) {
  main->SelectTool(kTextTool);
  doc->PaintArea_MouseDown(Qt::LeftButton, 1, 1);
  doc->PaintArea_MouseUp(Qt::LeftButton, 1, 1);
  QWidget& box = *doc->TextInput;
  ASSERT_TRUE(box.isVisible());
  QStringList listed;
  for (const Row& row : rows(open()))
    if (row.group == QStringLiteral("Cuadro de texto"))
      listed += row.keys.split(QStringLiteral(", "));
  ASSERT_FALSE(listed.isEmpty());
  for (const auto& [title, action] : menuItemsWithKeys()) {
    for (const QKeySequence& key : action->shortcuts()) {
      QKeyEvent ask(QEvent::ShortcutOverride, key[0].key(), key[0].keyboardModifiers());
      ask.ignore();
      QApplication::sendEvent(&box, &ask);
      EXPECT_EQ(ask.isAccepted(), listed.contains(native(key)))
          << native(key).toStdString() << " (" << action->text().toStdString() << ")";
    }
  }
}

TEST_F(ShortcutWindowTest, FilterKeepsOnlyTheRowsHoldingItsText) {
  ShortcutWindow& window = open();
  const int all = rows(window).size();
  struct FilterCase {
    const char* typed;
    QString wanted;  // a row that must stay
  };
  const FilterCase cases[] = {
      {"DESHACER", QStringLiteral("Deshacer")},
      {"pen", QStringLiteral("Pen Tool")},
      {"F1", QStringLiteral("Atajos de teclado")},
  };
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.typed);
    window.filterBox()->clear();
    QTest::keyClicks(window.filterBox(), QString::fromLatin1(c.typed));
    const QList<Row> after = rows(window);
    int shown = 0;
    bool wantedShown = false;
    for (const Row& row : after) {
      if (!row.shown) continue;
      ++shown;
      EXPECT_TRUE(row.caption.contains(QString::fromLatin1(c.typed), Qt::CaseInsensitive) ||
                  row.keys.contains(QString::fromLatin1(c.typed), Qt::CaseInsensitive))
          << row.caption.toStdString();
      wantedShown = wantedShown || row.caption == c.wanted;
    }
    EXPECT_TRUE(wantedShown);
    EXPECT_LT(shown, all);
    // A group left without rows goes too.
    const QTreeWidget& list = *window.list();
    for (int g = 0; g < list.topLevelItemCount(); ++g) {
      const QTreeWidgetItem* group = list.topLevelItem(g);
      bool any = false;
      for (int r = 0; r < group->childCount(); ++r) any = any || !group->child(r)->isHidden();
      EXPECT_EQ(group->isHidden(), !any) << group->text(0).toStdString();
    }
  }
  window.filterBox()->clear();
  for (const Row& row : rows(window)) EXPECT_TRUE(row.shown);
}

TEST_F(ShortcutWindowTest, EscapeClosesItAndTheKeysGoBackToThePicture) {
  ShortcutWindow& window = open();
  ASSERT_TRUE(window.isVisible());
  QTest::keyClick(window.filterBox(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(window.isVisible());
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus && doc->isAncestorOf(focus));
}

TEST_F(ShortcutWindowTest, ToolTipsNameTheKeys) {
  const auto& tools = toolTable();
  for (int tool = 0; tool < kToolCount; ++tool) {
    const QString tip = main->Cmd[tool]->toolTip();
    EXPECT_EQ(tip, QString::fromLatin1(tools[tool].tooltip)) << "the tool's name stays as it is";
    EXPECT_TRUE(tip.endsWith(QStringLiteral("(%1)").arg(QLatin1Char(tools[tool].shortcut))));
  }
  for (const auto& [title, action] : menuItemsWithKeys()) {
    EXPECT_EQ(action->toolTip(),
              QStringLiteral("%1 (%2)").arg(action->text().remove(QLatin1Char('&')),
                                            native(action->shortcuts())));
  }
  for (QAction* title : main->menuBar()->actions()) {
    if (title->menu()) {
      EXPECT_TRUE(title->menu()->toolTipsVisible());
    }
  }
}

}  // namespace
}  // namespace pm::test
