#pragma once

#include <QElapsedTimer>

namespace pm {

class frmMain;

// A whole-image command the user waits for: while it lives, the progress
// strip shows and the main window is disabled, so no menu, tool or canvas
// input can start another change of the image meanwhile. Whichever way the
// command ends, the window is enabled again and the strip hidden.
class LongCommand {
 public:
  explicit LongCommand(frmMain& main);
  ~LongCommand();
  LongCommand(const LongCommand&) = delete;
  LongCommand& operator=(const LongCommand&) = delete;

  // The command has come to `fraction` (0..1) of its work. The bar is
  // redrawn, and pending events run, only when its width in pixels changes,
  // and at most 60 times a second: a pass over a large image finishes a
  // column far faster than a screen can show it.
  void advance(double fraction);
  // The bar takes the last value the command reached, whether or not it was
  // due for a redraw; no events run.
  void finish(double fraction);

 private:
  frmMain& main_;
  int shownWidth_ = -1;
  QElapsedTimer sinceRedraw_;
};

}  // namespace pm
