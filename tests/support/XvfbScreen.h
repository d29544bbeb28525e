#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

namespace pm::test {

// An X server of its own (Xvfb), on a display number it picks itself, for
// the tests that drive the real program through the window system. With
// `keepState` it keeps what a client set (a keyboard layout) when that
// client, its only one then, disconnects: by default the server resets to
// its first state as its last client goes.
class XvfbScreen {
 public:
  explicit XvfbScreen(QSize size, bool keepState = false);
  ~XvfbScreen();
  XvfbScreen(const XvfbScreen&) = delete;
  XvfbScreen& operator=(const XvfbScreen&) = delete;

  // Whether the server started and said its display.
  bool ok() const { return display_.size() > 1; }
  const QString& display() const { return display_; }

 private:
  QProcess server_;
  QString display_;
};

}  // namespace pm::test
