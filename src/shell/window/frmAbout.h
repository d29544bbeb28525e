#pragma once

#include <QWidget>

class QPushButton;

namespace pm {

class WindowHost;

// The About box. It blocks the program by disabling the main window, and
// gives it back (enabled and focused) however it is closed.
class frmAbout : public QWidget {
  Q_OBJECT
 public:
  explicit frmAbout(WindowHost& main);
  QPushButton* okButton() const { return ok_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  WindowHost& main_;
  QPushButton* ok_ = nullptr;
};

}  // namespace pm
