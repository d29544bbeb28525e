#include "shell/Main.h"

#include <QApplication>
#include <cstdio>

#include "platform/InterfaceFont.h"
#include "platform/PictureFiles.h"
#include "shell/ProgramOptions.h"

namespace {

int printAndExit(const pm::ProgramOptions& options) {
  std::fputs(options.text.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
  return options.exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  pm::ignoreFileSizeSignal();
  // Help and version need no display, so they are answered before Qt
  // looks for one.
  QStringList raw;
  for (int i = 1; i < argc; ++i) raw.append(QString::fromLocal8Bit(argv[i]));
  if (pm::asksForHelpOrVersion(raw)) return printAndExit(pm::parseProgramOptions(raw));
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Paint Morvane"));
  QApplication::setApplicationVersion(QStringLiteral(PM_VERSION));
  // The desktop matches the windows to the launcher entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paintmorvane.PaintMorvane"));
  // Qt has taken its own options (such as -platform) out of the arguments.
  const pm::ProgramOptions options = pm::parseProgramOptions(QCoreApplication::arguments().mid(1));
  if (options.exits) return printAndExit(options);
  pm::applyInterfaceFont();
  return pm::Main(options.pictures, options.recoveryDelayMs);
}
