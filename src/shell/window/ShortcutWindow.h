#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace pm {

class frmMain;

// "Atajos de teclado": every key of the program in one window, grouped, with
// a filter box. Modeless and owned by the main window; the list is read
// afresh from the actions and tables each time it is shown, so it says what
// the keys do at that moment. Escape closes it.
class ShortcutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ShortcutWindow(frmMain& main);

  // Lists the keys again and shows the window in front, its filter box
  // ready for typing.
  void showInFront();

  // Keeps only the rows whose caption or key holds the text, in any case;
  // an empty text shows every row.
  void setFilter(const QString& text);

  QLineEdit* filterBox() const { return filter_; }
  QTreeWidget* list() const { return list_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fill();
  void showTexts();

  frmMain& main_;
  QLabel* filterLabel_;
  QLineEdit* filter_;
  QTreeWidget* list_;
};

}  // namespace pm
