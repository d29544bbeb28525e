#pragma once

#include <QSize>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pm {

class PanelHost;

// The image size dialog. It is made once and afterwards only hidden and
// shown, so "Limitando de proporciones" keeps the user's last choice.
class frmSize : public QWidget {
  Q_OBJECT
 public:
  explicit frmSize(PanelHost& main);

  // Shows the image size in the two boxes; the main window has already been
  // disabled. `resize` changes the image (false when there is no memory for it).
  void open(QSize imageSize, std::function<bool(QSize size, bool smooth)> resize);

  QLineEdit* txtWidth = nullptr;
  QLineEdit* txtHeight = nullptr;
  QLabel* Constrain = nullptr;  // the link icon, shown while proportions are kept
  QCheckBox* Check1 = nullptr;
  QCheckBox* Smooth = nullptr;  // "Suavizado": average and interpolate instead of repeat or drop
  std::array<QPushButton*, 2> Command1{};  // 0 "Cancelar", 1 "Vale"

  void Check1_Click();
  // Key releases in the boxes: with proportions kept, the other box follows.
  void txtWidth_KeyUp();
  void txtHeight_KeyUp();
  // Button handler: index 1 resizes the image, 0 leaves it.
  void Command1_Click(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Writes into `partner` the number in `typed` scaled from `from` to `to`.
  void scalePartner(const QLineEdit& typed, QLineEdit& partner, int from, int to);
  void unload();

  PanelHost& main_;
  // Set while the dialog is open.
  std::function<bool(QSize size, bool smooth)> resize_;
  QSize imageSize_;
};

}  // namespace pm
