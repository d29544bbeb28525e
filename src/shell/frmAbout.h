#pragma once

#include <QWidget>

class QPushButton;

namespace pm {

class frmMain;

// The About box. It blocks the program by disabling the main window, and
// gives it back (enabled and focused) however it is closed.
class frmAbout : public QWidget {
  Q_OBJECT
 public:
  explicit frmAbout(frmMain& main);
  QPushButton* okButton() const { return ok_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  frmMain& main_;
  QPushButton* ok_ = nullptr;
};

}  // namespace pm
