/*
 * Sorts the command line's arguments into pictures to open, or into a text to print and a code to
 * go with it. parseProgramOptions goes over the arguments twice, first for help and version, then
 * for pictures and unknown options; asksForHelpOrVersion does the first search alone.
 */
#include "shell/ProgramOptions.h"

namespace pm {

namespace {

const QString kEndOfOptions = QStringLiteral("--");

bool isHelp(const QString& a) { return a == QStringLiteral("--help") || a == QStringLiteral("-h"); }
bool isVersion(const QString& a) {
  return a == QStringLiteral("--version") || a == QStringLiteral("-v");
}

QString helpText() {
  return QStringLiteral(
      "Usage: paint-morvane [OPTION]... [PICTURE]...\n"
      "Paint Morvane, a raster paint program. Each PICTURE (BMP, GIF, JPEG or PNG)\n"
      "opens in a window of its own.\n"
      "\n"
      "  -h, --help     print this help and exit\n"
      "  -v, --version  print the version and exit\n"
      "  --             the arguments after it are pictures, even one whose name\n"
      "                 starts with a dash\n");
}

QString versionText() { return QStringLiteral("Paint Morvane " PM_VERSION "\n"); }

}  // namespace

bool asksForHelpOrVersion(const QStringList& arguments) {
  for (const QString& a : arguments) {
    if (a == kEndOfOptions) return false;
    if (isHelp(a) || isVersion(a)) return true;
  }
  return false;
}

ProgramOptions parseProgramOptions(const QStringList& arguments) {
  // Help and version win over everything else given with them.
  for (const QString& a : arguments) {
    // Both passes respect the end marker: "-x --help" gives the help, while "-- --help" names a
    // picture.
    if (a == kEndOfOptions) break;
    if (isHelp(a)) return {{}, true, 0, helpText()};
    if (isVersion(a)) return {{}, true, 0, versionText()};
  }
  ProgramOptions options;
  bool optionsEnded = false;
  for (const QString& a : arguments) {
    // A lone dash is taken as a picture name, and so is an empty argument, since it does not start
    // with a dash.
    if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QStringLiteral("-")) {
      options.pictures.append(a);
    } else if (a == kEndOfOptions) {
      optionsEnded = true;
    } else {
      // The first unknown option ends the parse and drops the pictures gathered so far; arg fills
      // both %1 places with it.
      return {{},
              true,
              2,
              QStringLiteral("paint-morvane: unknown option \"%1\"\n"
                             "Try \"paint-morvane --help\"; give \"-- %1\" to open a picture "
                             "of that name.\n")
                  .arg(a)};
    }
  }
  return options;
}

}  // namespace pm
