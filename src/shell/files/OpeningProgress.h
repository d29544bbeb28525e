#pragma once

#include <QElapsedTimer>
#include <QObject>

namespace pm {

class WindowHost;

// The progress of a picture being read, which the user may stop with
// Escape. As with the whole-image commands, nothing shows for a read done
// within a frame; past that the progress strip shows the rows read and the
// main window is disabled, so nothing else starts meanwhile, while pending
// events run between rows, at most 60 times a second, so the window
// repaints and Escape is heard. Whichever way the read ends, the window is
// enabled again and the strip hidden.
class OpeningProgress : public QObject {
 public:
  explicit OpeningProgress(WindowHost& main);
  ~OpeningProgress() override;
  OpeningProgress(const OpeningProgress&) = delete;
  OpeningProgress& operator=(const OpeningProgress&) = delete;

  // `done` rows of `all` are read; false once the user has asked to stop.
  bool rowsRead(qint64 done, qint64 all);
  bool stopped() const { return stopped_; }

  // How long a read runs before its progress first shows (tests set 0, to
  // see a small picture's read and stop it).
  static void setQuietStartMs(int ms);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowHost& main_;
  bool shown_ = false;
  bool stopped_ = false;
  int shownWidth_ = -1;
  QElapsedTimer sinceStart_;
  QElapsedTimer sinceRedraw_;
};

}  // namespace pm
