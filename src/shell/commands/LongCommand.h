#pragma once

#include <QElapsedTimer>

namespace pm {

class WindowHost;

// A whole-image command the user waits for. Once it has run for a redraw
// interval, the progress strip shows and the main window is disabled before
// pending events first run, so no menu, tool or canvas input can start
// another change of the image meanwhile; whichever way the command ends, the
// window is enabled again and the strip hidden. A command done within the
// interval runs no events, so nothing can reach the window meanwhile, and
// shows nothing: the window does not flash grey and repaint all its panels
// twice for a pass shorter than a frame.
class LongCommand {
 public:
  explicit LongCommand(WindowHost& main);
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

  // How long a command runs before it first shows its progress (tests set
  // 0, to see the strip and the disabled window of a pass over a small
  // image).
  static void setQuietStartMs(int ms);

 private:
  WindowHost& main_;
  bool shown_ = false;
  int shownWidth_ = -1;
  QElapsedTimer sinceStart_;
  QElapsedTimer sinceRedraw_;
};

}  // namespace pm
