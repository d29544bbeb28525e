#pragma once

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;

namespace pm {

class PictureBox;
class SwatchPanel;
class PanelHost;

// "New Swatch...": names the foreground colour as a new swatch. Made for each
// opening and gone when it closes; the main window is disabled meanwhile.
class frmNewSwatch : public QWidget {
  Q_OBJECT
 public:
  frmNewSwatch(PanelHost& main, SwatchPanel& panel);

  std::array<PictureBox*, 1> SwatchColor{};
  QLineEdit* txtSwatch = nullptr;
  std::array<QPushButton*, 2> Command1{};  // 0 "OK", 1 "Cancel"

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  PanelHost& main_;
};

}  // namespace pm
