#include "shell/FilterHook.h"

#include <sys/wait.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>

#include "platform/PictureFiles.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"

namespace pm {

namespace {

// The main window is disabled while the filter has the pixels, and enabled
// again, with the focus, whichever way the round trip ends.
class MainWindowWaits {
 public:
  explicit MainWindowWaits(frmMain& main) : main_(main) { main_.beginModal(); }
  ~MainWindowWaits() { main_.endModal(); }
  MainWindowWaits(const MainWindowWaits&) = delete;
  MainWindowWaits& operator=(const MainWindowWaits&) = delete;

 private:
  frmMain& main_;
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

}  // namespace

void takeBackFilterResult(Surface& source, const QString& path) {
  const QSize size = source.image().size();
  if (size.isEmpty()) return;
  const PictureLimits limits{std::max(size.width(), size.height()),
                             static_cast<long long>(size.width()) * size.height()};
  const PictureRead read = readPicture(path, limits);
  if (!read.ok() || read.picture.size() != size) return;
  // The surface keeps its outer size exactly, even a fractional one.
  const double width = source.Width(), height = source.Height();
  source.setPicture(read.picture);
  source.setOuterSize(width, height);
}

void RunFilter(frmMain& main, const QString& /*name*/) {
  frmPaint* document = main.activeDocument();
  if (!document) return;
  Surface& source = document->SelectArea.Visible ? document->BufferSelected : document->Buffer;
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
  RefreshView(*document, document->Buffer, 0, 0, document->ZoomPercent);
}

std::int32_t WaitForProcess(std::int32_t processId) {
  if (processId <= 0) return 0;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(processId, &status, WNOHANG);
    if (ended == 0) {
      QCoreApplication::processEvents();
      continue;
    }
    if (ended < 0) {
      if (errno == EINTR) continue;
      return 0;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return 0;
  }
}

}  // namespace pm
