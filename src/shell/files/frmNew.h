#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "image/TypedImageSize.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pm {

class WindowHost;

// The new-image dialog. It is made once and afterwards only hidden and shown,
// so the size and background keep the user's last choice.
class frmNew : public QWidget {
  Q_OBJECT
 public:
  explicit frmNew(WindowHost& main);

  // Opens the dialog with the name reset to "Untitled".
  void open();

  QLineEdit* txtName = nullptr;
  QLineEdit* txtWidth = nullptr;
  QLineEdit* txtHeight = nullptr;
  std::array<QRadioButton*, 3> Option1{};  // "Blanco", "Primer plano", "Fondo"
  std::array<QPushButton*, 2> Command1{};  // 0 "Salir", 1 "VALE"

  // Button handler: index 1 creates the image, 0 leaves.
  void Command1_Click(int index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<QSize> typedSize() const;
  void createImage(QSize size);

  WindowHost& main_;
};

}  // namespace pm
