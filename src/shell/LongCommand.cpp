/*
 * Shows the progress strip and blocks the main window for the life of a LongCommand, with advance
 * limiting how often the bar is redrawn and events run.
 */
#include "shell/LongCommand.h"

#include <QCoreApplication>

#include "platform/Rounding.h"
#include "shell/frmMain.h"

namespace pm {

namespace {
constexpr qint64 kRedrawIntervalMs = 1000 / 60;
}

LongCommand::LongCommand(frmMain& main) : main_(main) {
  main_.showProgress();
  main_.beginModal();
}

LongCommand::~LongCommand() {
  main_.setEnabled(true);
  main_.hideProgress();
}

void LongCommand::advance(double fraction) {
  const int width = roundToInt(fraction * main_.Process->width());
  // On a bar 200 pixels wide, 0.500 and 0.501 both round to 100, so the second is skipped.
  if (width == shownWidth_) return;
  if (sinceRedraw_.isValid() && sinceRedraw_.elapsed() < kRedrawIntervalMs) return;
  main_.advanceProgress(fraction);
  shownWidth_ = width;
  sinceRedraw_.start();
  QCoreApplication::processEvents();
}

void LongCommand::finish(double fraction) { main_.advanceProgress(fraction); }

}  // namespace pm
