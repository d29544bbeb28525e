/*
 * Spaces out a command's progress redraws, with the constructor starting the clock and the
 * destructor undoing what advance showed.
 */
#include "shell/commands/LongCommand.h"

#include <QCoreApplication>

#include "platform/Rounding.h"
#include "shell/view/WindowHost.h"

namespace pm {

namespace {
constexpr qint64 kRedrawIntervalMs = 1000 / 60;
qint64 quietStartMs = kRedrawIntervalMs;
}  // namespace

void LongCommand::setQuietStartMs(int ms) { quietStartMs = ms; }

LongCommand::LongCommand(WindowHost& main) : main_(main) { sinceStart_.start(); }

LongCommand::~LongCommand() {
  if (!shown_) return;
  main_.mainWidget().setEnabled(true);
  main_.hideProgress();
}

void LongCommand::advance(double fraction) {
  if (sinceStart_.elapsed() < quietStartMs) return;
  if (!shown_) {
    main_.showProgress();
    main_.beginModal();
    shown_ = true;
  }
  // On a strip 200 pixels wide, 0.500 and 0.502 both round to 100, so the second call stops here.
  const int width = roundToInt(fraction * main_.Process->width());
  if (width == shownWidth_) return;
  // sinceRedraw_ is invalid until the first redraw, which is therefore never held back.
  if (sinceRedraw_.isValid() && sinceRedraw_.elapsed() < kRedrawIntervalMs) return;
  main_.advanceProgress(fraction);
  shownWidth_ = width;
  sinceRedraw_.start();
  QCoreApplication::processEvents();
}

void LongCommand::finish(double fraction) { main_.advanceProgress(fraction); }

}  // namespace pm
