#pragma once

#include <QSize>
#include <QWidget>
#include <array>
#include <functional>

#include "image/CanvasSize.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace pm {

class PanelHost;

// The canvas size dialog: the new width and height, and which of nine places
// the picture keeps on the new canvas. Made once and afterwards only hidden
// and shown, so the place chosen last stays chosen.
class frmCanvasSize : public QWidget {
  Q_OBJECT
 public:
  explicit frmCanvasSize(PanelHost& main);

  // Shows the image size in the two boxes; the main window has already been
  // disabled. `resize` changes the canvas (false when there is no memory for it).
  void open(QSize imageSize, std::function<bool(QSize size, Anchor anchor)> resize);

  QLineEdit* txtWidth = nullptr;
  QLineEdit* txtHeight = nullptr;
  std::array<QToolButton*, 9> Place{};     // row by row from the top left
  std::array<QPushButton*, 2> Command1{};  // 0 "Cancelar", 1 "Vale"

  // Button handler: index 1 changes the canvas, 0 leaves it.
  void Command1_Click(int index);
  int chosenPlace() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void unload();

  PanelHost& main_;
  // Set while the dialog is open.
  std::function<bool(QSize size, Anchor anchor)> resize_;
  QSize imageSize_;
};

}  // namespace pm
