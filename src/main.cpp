#include "shell/Main.h"

#include <QApplication>

#include "platform/InterfaceFont.h"
#include "platform/PictureFiles.h"

int main(int argc, char** argv) {
  pm::ignoreFileSizeSignal();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Paint Morvane"));
  pm::applyInterfaceFont();
  // Every argument after the program's own name is a picture to open.
  return pm::Main(QCoreApplication::arguments().mid(1));
}
