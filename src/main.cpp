#include <QApplication>

#include "platform/InterfaceFont.h"
#include "shell/Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Paint Morvane"));
  pm::applyInterfaceFont();
  return pm::Main();
}
