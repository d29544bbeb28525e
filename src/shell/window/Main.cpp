#include "shell/window/Main.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "platform/Dialogs.h"
#include "shell/files/CommandLine.h"
#include "shell/recovery/RecoveryKeeper.h"
#include "shell/recovery/RecoveryOffer.h"
#include "shell/window/frmMain.h"
#include "shell/window/frmSplash.h"

namespace pm {

int Main(const QStringList& pictures, int recoveryDelayMs) {
  QtDialogs dialogs;

  auto* splash = new frmSplash();
  splash->show();
  splash->placeCentred(QGuiApplication::primaryScreen()->size());
  splash->raise();
  splash->activateWindow();
  QCoreApplication::processEvents();

  frmMain main(dialogs);
  main.Load(splash);
  if (recoveryDelayMs >= 0) main.recoveryKeeper()->setDelay(recoveryDelayMs);
  main.show();
  // Once the event loop runs, so the main window is up before any picture or
  // message about one.
  QTimer::singleShot(0, &main, [&main, pictures] {
    openPicturesNamed(main, pictures);
    offerRecovery(main);
  });
  return QApplication::exec();
}

}  // namespace pm
