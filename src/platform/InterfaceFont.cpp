/*
 * Resizes the application's current font to 11 pixels, keeping its family.
 */
#include "platform/InterfaceFont.h"

#include <QApplication>
#include <QFont>

namespace pm {

void applyInterfaceFont() {
  QFont font = QApplication::font();
  font.setPixelSize(11);
  QApplication::setFont(font);
}

}  // namespace pm
