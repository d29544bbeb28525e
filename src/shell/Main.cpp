#include "shell/Main.h"

#include <QApplication>
#include <QScreen>

#include "platform/Dialogs.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

namespace pm {

int Main() {
  QtDialogs dialogs;

  auto* splash = new frmSplash();
  splash->show();
  splash->placeCentred(QGuiApplication::primaryScreen()->size());
  splash->raise();
  splash->activateWindow();
  QCoreApplication::processEvents();

  frmMain main(dialogs);
  main.Load(splash);
  main.show();
  return QApplication::exec();
}

}  // namespace pm
