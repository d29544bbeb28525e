// Run by tests/layout in an X server whose keyboard layout is Russian: opens
// the main window with a picture, then presses the keys at the places of P
// and of Control+Z through XTest, by keycode (the keyboard's own keys, not
// the letters they type), and reports whether the pen became the tool and
// the inverted picture came back. Exit 0: both happened; 1: not; 2: the
// layout types Latin letters, so nothing would be shown; 77: no X server
// with XTest to press keys in.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <functional>

#include "XKeyboard.h"
#include "platform/Dialogs.h"
#include "platform/Raster.h"
#include "shell/files/frmNew.h"
#include "shell/view/CanvasView.h"
#include "shell/view/frmPaint.h"
#include "shell/window/frmMain.h"
#include "tools/ToolTable.h"

namespace {

// X keycodes (evdev code + 8) of the keys pressed.
constexpr unsigned kKeyP = 33;
constexpr unsigned kKeyZ = 52;

bool waitFor(const std::function<bool()>& done, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

// What Qt was given for the keys, for the report.
class KeyLog : public QObject {
 public:
  QStringList seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
      const auto& key = *static_cast<QKeyEvent*>(event);
      const QString entry =
          QStringLiteral("0x%1@%2").arg(key.key(), 0, 16).arg(key.nativeScanCode());
      if (seen.isEmpty() || seen.last() != entry) seen.append(entry);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
    std::printf("not on X11 (%s)\n", qPrintable(QGuiApplication::platformName()));
    return 77;
  }
  if (!xkeyboard::open()) {
    std::printf("no X server with XTest\n");
    return 77;
  }
  const unsigned long atP = xkeyboard::keysymAt(kKeyP);
  std::printf("the P key types keysym 0x%lx\n", atP);
  if (atP == xkeyboard::latinP()) return 2;

  pm::QtDialogs dialogs;
  pm::frmMain main(dialogs);
  main.Load();
  main.show();
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main, 10000)) std::printf("the window did not become active\n");

  main.NewImage();
  pm::frmNew& dialog = *main.newImageDialog();
  dialog.txtWidth->setText(QStringLiteral("40"));
  dialog.txtHeight->setText(QStringLiteral("30"));
  dialog.Option1[0]->setChecked(true);
  dialog.Command1_Click(1);
  pm::frmPaint* document = main.activeDocument();
  if (!document) {
    std::printf("no picture opened\n");
    return 1;
  }
  main.SelectTool(pm::kCursorTool);
  const pm::Colour white = pm::GetPixel(document->model().Buffer, 0, 0);
  main.InvertImage->trigger();
  const pm::Colour inverted = pm::GetPixel(document->model().Buffer, 0, 0);
  std::printf("picture inverted: %s\n", inverted != white ? "yes" : "no");
  main.activateWindow();
  if (!QTest::qWaitForWindowActive(&main, 5000)) std::printf("the window did not come back\n");
  document->PaintArea->setFocus();
  waitFor([&] { return document->PaintArea->hasFocus(); }, 2000);

  KeyLog log;
  app.installEventFilter(&log);

  xkeyboard::click(kKeyP, false);
  const bool pen = waitFor([&] { return main.state().CurrentTool == pm::kPenTool; });
  std::printf("P key: the tool is %d (%s)\n", main.state().CurrentTool,
              pen ? "the pen" : "not the pen");

  xkeyboard::click(kKeyZ, true);
  const bool undone =
      waitFor([&] { return pm::GetPixel(document->model().Buffer, 0, 0) == white; });
  std::printf("Control and the Z key: %s\n", undone ? "undone" : "not undone");
  std::printf("keys Qt was given: %s\n", qPrintable(log.seen.join(QLatin1Char(' '))));
  std::fflush(stdout);

  xkeyboard::close();
  return pen && undone && inverted != white ? 0 : 1;
}
