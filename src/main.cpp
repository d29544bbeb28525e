#include "shell/window/Main.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/DisplayReach.h"
#include "platform/InterfaceFont.h"
#include "platform/PictureFiles.h"
#include "platform/Translations.h"
#include "shell/files/ProgramOptions.h"

namespace {

int printAndExit(const pm::ProgramOptions& options) {
  std::fputs(options.text.toLocal8Bit().constData(), options.exitCode == 0 ? stdout : stderr);
  return options.exitCode;
}

// Qt takes its own options (-platform, -style, -reverse, ...) from any
// argument it is given, so it is given only those before "--": the names
// after it are pictures, whatever they look like.
int argumentsForQt(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--") == 0) return i;
  return argc;
}

}  // namespace

int main(int argc, char** argv) {
  pm::ignoreFileSizeSignal();
  // Help and version need no display, so they are answered before Qt
  // looks for one.
  QStringList raw;
  for (int i = 1; i < argc; ++i) raw.append(QString::fromLocal8Bit(argv[i]));
  if (pm::asksForHelpOrVersion(raw)) {
    // The help speaks the user's language too, and still needs no display.
    QCoreApplication core(argc, argv);
    pm::installChosenTranslation(QCoreApplication::applicationDirPath());
    return printAndExit(pm::parseProgramOptions(raw));
  }
  int qtArgc = argumentsForQt(argc, argv);
  const QStringList pictureArguments = raw.mid(qtArgc - 1);  // "--" and what follows it
  const QString noDisplay = pm::unreachableDisplay(raw.mid(0, qtArgc - 1));
  if (!noDisplay.isEmpty()) {
    std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
    return 1;
  }
  std::vector<char*> qtArgv(argv, argv + qtArgc);
  qtArgv.push_back(nullptr);
  QApplication app(qtArgc, qtArgv.data());
  QApplication::setApplicationName(QStringLiteral("Paint Morvane"));
  QApplication::setApplicationVersion(QStringLiteral(PM_VERSION));
  // Every window and message is built in the language chosen here.
  pm::installChosenTranslation(QCoreApplication::applicationDirPath());
  // The desktop matches the windows to the launcher entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.paintmorvane.PaintMorvane"));
  // Qt has taken its own options (such as -platform) out of the arguments.
  const pm::ProgramOptions options =
      pm::parseProgramOptions(QCoreApplication::arguments().mid(1) + pictureArguments);
  if (options.exits) return printAndExit(options);
  pm::applyInterfaceFont();
  return pm::Main(options.pictures, options.recoveryDelayMs);
}
