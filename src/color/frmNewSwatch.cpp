/*
 * Lays out the dialog that takes a swatch name beside a sample of the foreground colour. It
 * neither reads the name nor stores a swatch itself: buttons and keys go to the panel as action 0
 * or 1, and closing the window ends the modal state of the main window.
 */
#include "color/frmNewSwatch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "color/SwatchPanel.h"
#include "platform/DialogKeys.h"
#include "platform/PictureBox.h"
#include "tools/PanelHost.h"

namespace pm {

frmNewSwatch::frmNewSwatch(PanelHost& main, SwatchPanel& panel)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("Swatches", "New Swatch..."));
  setFixedSize(346, 60);

  // The new swatch is always the foreground colour, whichever chip the RGB
  // bars edit.
  SwatchColor[0] = new PictureBox(this, FrameKind::Flat);
  SwatchColor[0]->Move(8, 8, 39, 37);
  SwatchColor[0]->setBackColor(main.foregroundColour());

  auto* prompt = new QLabel(
      QCoreApplication::translate("Swatches", "Enter the name for the new swatch:"), this);
  prompt->move(56, 8);
  prompt->adjustSize();
  txtSwatch = new QLineEdit(this);
  txtSwatch->setGeometry(56, 26, 200, 21);

  Command1[0] = new QPushButton(QCoreApplication::translate("Swatches", "OK"), this);
  Command1[0]->setGeometry(264, 6, 75, 23);
  Command1[1] = new QPushButton(QCoreApplication::translate("Swatches", "Cancel"), this);
  Command1[1]->setGeometry(264, 32, 75, 23);
  // The handlers hold the panel by reference, so the panel must outlive the dialog.
  for (int i = 0; i < 2; ++i)
    connect(Command1[i], &QPushButton::clicked, this, [&panel, i] { panel.NewSwatchAction(i); });
  acceptAndCancelKeys(
      *this, [&panel] { panel.NewSwatchAction(0); }, [&panel] { panel.NewSwatchAction(1); });
}

// However the dialog goes (either button or the close box), the main window
// comes back.
void frmNewSwatch::closeEvent(QCloseEvent* event) {
  // Accepting lets the close proceed; because of WA_DeleteOnClose Qt deletes the dialog, but only
  // after this handler returns, so main_ can still be used here.
  event->accept();
  main_.endModal();
}

}  // namespace pm
