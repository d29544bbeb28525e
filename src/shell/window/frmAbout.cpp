/*
 * Shows a fixed-size box with the logo, the version and the credits. frmMain::AboutMorvane()
 * disables the main window before creating it; the button and the accept and cancel keys all lead
 * to close(), and closeEvent() hands the main window back.
 */
#include "shell/window/frmAbout.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "platform/DialogKeys.h"
#include "platform/SystemColours.h"
#include "shell/view/WindowHost.h"
#include "shell/window/Artwork.h"

namespace pm {

frmAbout::frmAbout(WindowHost& main)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      main_(main) {
  // The box has no parent to delete it, so it deletes itself once closed.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QCoreApplication::translate("AboutBox", "Acerca Sobre..."));
  setFixedSize(400, 237);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(toQRgb(systemColour(SystemColour::TitleBarText))));
  setPalette(pal);

  auto* logo = new QLabel(this);
  // 64 on the left and 400 - 64 - 273 = 63 on the right centre the logo.
  logo->setGeometry(64, 16, 273, 77);
  logo->setPixmap(QPixmap::fromImage(logoBanner(273, 77)));

  auto* credits = new QLabel(
      QCoreApplication::translate("AboutBox",
                                  "Paint Morvane %1\nA raster paint program for the desktop.\n"
                                  "Written in C++ with Qt by the Paint Morvane developers.")
          .arg(QStringLiteral(PM_VERSION)),
      this);
  credits->move(8, 144);
  credits->adjustSize();

  ok_ = new QPushButton(QCoreApplication::translate("AboutBox", "VALE"), this);
  ok_->setGeometry(288, 192, 105, 25);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QWidget::close);
  // The box only informs: accepting and cancelling both close it.
  acceptAndCancelKeys(
      *this, [this] { close(); }, [this] { close(); });
}

void frmAbout::closeEvent(QCloseEvent* event) {
  event->accept();
  // This call is the counterpart of beginModal(); without it the main window would stay disabled
  // after the box has gone.
  main_.endModal();
}

}  // namespace pm
