#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace pm {

class frmMain;
class frmPaint;

// The canvas size dialog: the new width and height, and which of nine places
// the picture keeps on the new canvas. Made once and afterwards only hidden
// and shown, so the place chosen last stays chosen.
class frmCanvasSize : public QWidget {
  Q_OBJECT
 public:
  explicit frmCanvasSize(frmMain& main);

  // Shows the document's image size in the two boxes; the main window has
  // already been disabled.
  void open(frmPaint& document);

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

  frmMain& main_;
  QPointer<frmPaint> document_;
};

}  // namespace pm
