/*
 * Builds the start-up picture, a logo above a status line at fixed positions; placeCentred then
 * gives it its full size and place.
 */
#include "shell/window/frmSplash.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

#include "platform/Rounding.h"
#include "platform/SystemColours.h"
#include "shell/window/Artwork.h"

namespace pm {

frmSplash::frmSplash()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  // Closing also deletes the widget, so create it with new and drop plain pointers to it
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(toQRgb(systemColour(SystemColour::Highlight3D))));
  setPalette(pal);
  resize(kWidth, 179);

  auto* logo = new QLabel(this);
  logo->setGeometry(64, 32, 273, 77);
  logo->setPixmap(QPixmap::fromImage(logoBanner(273, 77)));

  auto* status = new QLabel(QCoreApplication::translate("Splash", "Cargando Espere..."), this);
  status->move(64, 112);
  status->adjustSize();
}

void frmSplash::placeCentred(const QSize& screen) {
  // On a 1920 x 1080 screen the corner is (759.5, 389.5); dividing by 2.0 keeps the halves for
  // roundToInt.
  setGeometry(roundToInt((screen.width() - kWidth) / 2.0),
              roundToInt((screen.height() - kHeight) / 2.0), kWidth, kHeight);
}

}  // namespace pm
