#include "shell/Main.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/Dialogs.h"
#include "shell/CommandLine.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"

namespace pm {

int Main(const QStringList& pictures) {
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
  // Once the event loop runs, so the main window is up before any picture or
  // message about one.
  QTimer::singleShot(0, &main, [&main, pictures] { openPicturesNamed(main, pictures); });
  return QApplication::exec();
}

}  // namespace pm
