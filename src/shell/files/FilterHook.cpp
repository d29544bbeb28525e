#include "shell/files/FilterHook.h"

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>

#include "platform/PictureFiles.h"
#include "shell/view/WindowHost.h"
#include "shell/view/frmPaint.h"

namespace pm {

namespace {

// The main window is disabled while the filter has the pixels, and enabled
// again, with the focus, whichever way the round trip ends.
class MainWindowWaits {
 public:
  explicit MainWindowWaits(WindowHost& main) : main_(main) { main_.beginModal(); }
  ~MainWindowWaits() { main_.endModal(); }
  MainWindowWaits(const MainWindowWaits&) = delete;
  MainWindowWaits& operator=(const MainWindowWaits&) = delete;

 private:
  WindowHost& main_;
};

// Writes the exchange file. It lives only for the round trip, so it is
// written straight, with none of the temporary file, flush to disk and
// rename that keep a saved picture safe; that would cost more than the
// round trip itself. A file left behind by an earlier run goes first, and
// the new one is made afresh, so whatever had taken its name (a pipe, say)
// is never opened.
bool writeExchangeFile(const QImage& image, const QString& path) {
  QFile::remove(path);
  QFile file(path);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
                       encodeBitmap(image, file) && file.flush();
  file.close();
  return written && file.error() == QFileDevice::NoError;
}

// waitpid, again after an interruption by a signal.
pid_t reapChild(pid_t processId, int options, int& status) {
  for (;;) {
    const pid_t ended = waitpid(processId, &status, options);
    if (ended >= 0 || errno != EINTR) return ended;
  }
}

// Runs the window's events until the child process has ended (it is then
// left to be reaped). The event loop sleeps until the process ends or an
// event comes, so the wait costs no processor time and the windows still
// repaint. Where the system gives no descriptor for the process, the loop
// looks at it every few milliseconds instead.
void waitForExit(pid_t processId) {
  constexpr int kLookInterval = 10;  // ms
  QEventLoop loop;
  const int exitDescriptor = static_cast<int>(syscall(SYS_pidfd_open, processId, 0));
  std::optional<QSocketNotifier> exited;
  QTimer look;
  if (exitDescriptor >= 0) {
    exited.emplace(exitDescriptor, QSocketNotifier::Read);
    QObject::connect(&*exited, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  } else {
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop, processId] {
      siginfo_t info{};
      if (waitid(P_PID, static_cast<id_t>(processId), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
          info.si_pid != 0)
        loop.quit();
    });
    look.start(kLookInterval);
  }
  loop.exec();
  exited.reset();
  if (exitDescriptor >= 0) ::close(exitDescriptor);
}

}  // namespace

void takeBackFilterResult(Surface& source, const QString& path) {
  const QSize size = source.image().size();
  if (size.isEmpty()) return;
  const PictureLimits limits{std::max(size.width(), size.height()),
                             static_cast<long long>(size.width()) * size.height()};
  const PictureRead read = readPicture(path, limits);
  if (!read.ok() || !read.incomplete.isEmpty() || read.picture.size() != size) return;
  // The surface keeps its outer size exactly, even a fractional one.
  const double width = source.Width(), height = source.Height();
  source.setPicture(read.picture);
  source.setOuterSize(width, height);
}

void RunFilter(WindowHost& main, const QString& /*name*/) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& source = document->model().SelectArea.Visible ? document->model().BufferSelected
                                                         : document->model().Buffer;
  if (source.image().isNull()) return;
  // The exchange file lives in a folder of the user's own, readable by no
  // one else, made for this round trip and removed with all in it at the
  // end; the program's folder, read-only when installed, is never written.
  QTemporaryDir exchange(QDir(QDir::tempPath()).filePath(QStringLiteral("paint-morvane-XXXXXX")));
  if (!exchange.isValid()) return;
  const QString path = exchange.filePath(QString::fromLatin1(kFilterExchangeName));
  if (!writeExchangeFile(source.image(), path)) return;
  {
    MainWindowWaits waits(main);
    // No filter program is started, so there is no process to wait for.
    WaitForProcess(0);
    takeBackFilterResult(source, path);
  }
  RefreshView(document->model(), document->model().Buffer, 0, 0, document->model().ZoomPercent);
  document->model().recordState(QCoreApplication::translate("History", "Filtro"), false);
}

std::int32_t WaitForProcess(std::int32_t processId) {
  if (processId <= 0) return 0;
  int status = 0;
  pid_t ended = reapChild(processId, WNOHANG, status);
  if (ended == 0) {
    waitForExit(processId);
    ended = reapChild(processId, 0, status);
  }
  if (ended <= 0) return 0;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 0;
}

}  // namespace pm
