#include <QApplication>

#include "platform/InterfaceFont.h"
#include "shell/Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Paint Morvane"));
  pm::applyInterfaceFont();
  // Every argument after the program's own name is a picture to open.
  return pm::Main(QCoreApplication::arguments().mid(1));
}
