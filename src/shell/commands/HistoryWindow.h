#pragma once

#include <QPointer>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace pm {

class WindowHost;
class frmPaint;

// The History window beside the workspace: the active document's states,
// newest at the top, each with a thumbnail, the name of its change and the
// time it was made; a state made from one further down says which. A click
// on a state goes to it and gives the keyboard back to the document.
class HistoryWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 230;

  explicit HistoryWindow(WindowHost& main);

  // Shows the window at the right of the main window's workspace, listing
  // the active document.
  void showBeside();
  // Lists a document's states (none: an empty list).
  void showDocument(frmPaint* document);

  QListWidget* list() const { return list_; }
  // The state a row of the list stands for.
  static int stateOf(const QListWidgetItem& item);

 private:
  void goTo(int id);

  WindowHost& main_;
  QListWidget* list_ = nullptr;
  QPointer<frmPaint> document_;
};

}  // namespace pm
