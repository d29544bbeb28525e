/*
 * Turns the row counts a picture reader reports into a progress display, and an Escape key press
 * into the false result that tells the reader to stop.
 */
#include "shell/files/OpeningProgress.h"

#include <QApplication>
#include <QKeyEvent>

#include "platform/Rounding.h"
#include "shell/view/WindowHost.h"

namespace pm {

namespace {
constexpr qint64 kRedrawIntervalMs = 1000 / 60;
qint64 quietStartMs = kRedrawIntervalMs;
}  // namespace

void OpeningProgress::setQuietStartMs(int ms) { quietStartMs = ms; }

// Escape is heard by the application: the disabled window itself takes no keys.
OpeningProgress::OpeningProgress(WindowHost& main) : main_(main) {
  sinceStart_.start();
  qApp->installEventFilter(this);
}

OpeningProgress::~OpeningProgress() {
  qApp->removeEventFilter(this);
  if (!shown_) return;
  main_.mainWidget().setEnabled(true);
  main_.hideProgress();
}

bool OpeningProgress::rowsRead(qint64 done, qint64 all) {
  if (stopped_) return false;
  // A total of zero or less would break the division below.
  if (sinceStart_.elapsed() < quietStartMs || all <= 0) return true;
  if (!shown_) {
    main_.showProgress();
    main_.beginModal();
    shown_ = true;
  }
  const double fraction = static_cast<double>(done) / static_cast<double>(all);
  // Steps are whole pixels: with a width of 200, rows 500 and 501 of 1000 both give 100, so the
  // second redraws nothing.
  const int width = roundToInt(fraction * main_.Process->width());
  if (width == shownWidth_) return true;
  // The timer is invalid before the first redraw, which therefore goes ahead at once.
  if (sinceRedraw_.isValid() && sinceRedraw_.elapsed() < kRedrawIntervalMs) return true;
  main_.advanceProgress(fraction);
  shownWidth_ = width;
  sinceRedraw_.start();
  // Escape reaches eventFilter during this call, so stopped_ is read again afterwards.
  QCoreApplication::processEvents();
  return !stopped_;
}

bool OpeningProgress::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && shown_ &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    stopped_ = true;
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace pm
