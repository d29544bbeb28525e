/*
 * Sorts the command-line arguments into pictures to open and settings, or settles on a text to
 * print and an exit code instead. Parsing takes two passes: the first looks just for help and
 * version, the second reads the arguments in order and stops at the first mistake.
 * asksForHelpOrVersion scans the same way as that first pass, so the two agree on when help or
 * version was asked for. No state is kept between calls.
 */
#include "shell/files/ProgramOptions.h"

#include <QCoreApplication>

namespace pm {

namespace {

const QString kEndOfOptions = QStringLiteral("--");
const QString kRecoveryDelay = QStringLiteral("--recovery-delay=");
constexpr int kMaxRecoveryDelayMs = 60000;

bool isHelp(const QString& a) { return a == QStringLiteral("--help") || a == QStringLiteral("-h"); }
bool isVersion(const QString& a) {
  return a == QStringLiteral("--version") || a == QStringLiteral("-v");
}

QString helpText() {
  return QCoreApplication::translate(
      "CommandLine",
      "Usage: paint-morvane [OPTION]... [PICTURE]...\n"
      "Paint Morvane, a raster paint program. Each PICTURE (BMP, GIF, JPEG or PNG)\n"
      "opens in a window of its own.\n"
      "\n"
      "  -h, --help     print this help and exit\n"
      "  -v, --version  print the version and exit\n"
      "  --recovery-delay=MS\n"
      "                 write an image with unsaved changes to the recovery folder\n"
      "                 MS milliseconds after a change (0 to 60000; 3000 unless\n"
      "                 given), to be offered back at the next start if the\n"
      "                 program ends without saving it\n"
      "  --             the arguments after it are pictures, even one whose name\n"
      "                 starts with a dash\n");
}

// PM_VERSION has to be a string literal, because it is joined to the text on either side of it at
// compile time.
QString versionText() { return QStringLiteral("Paint Morvane " PM_VERSION "\n"); }

}  // namespace

// Unknown options are skipped here, not reported. The scan has to stop at "--" just as
// parseProgramOptions does, or a picture named "-v" after it would count as a request for the
// version.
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
    // Since this pass runs before any option is checked, "--bad --help" prints the help with exit
    // code 0 and not the error for "--bad".
    if (a == kEndOfOptions) break;
    if (isHelp(a)) return {{}, true, 0, helpText()};
    if (isVersion(a)) return {{}, true, 0, versionText()};
  }
  ProgramOptions options;
  bool optionsEnded = false;
  for (const QString& a : arguments) {
    // A lone "-" counts as a picture, and after the first "--" so does everything, even a second
    // "--": "a.png -- -b.png --" gives the pictures "a.png", "-b.png" and "--".
    if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QStringLiteral("-")) {
      options.pictures.append(a);
    } else if (a == kEndOfOptions) {
      optionsEnded = true;
    } else if (a.startsWith(kRecoveryDelay)) {
      // toInt gives 0 when it fails, which is itself a permitted delay, so ok must be tested as
      // well: "--recovery-delay=" with nothing after it is an error, not a delay of 0.
      bool ok = false;
      const int ms = a.mid(kRecoveryDelay.size()).toInt(&ok);
      if (!ok || ms < 0 || ms > kMaxRecoveryDelayMs)
        return {{},
                true,
                2,
                QCoreApplication::translate(
                    "CommandLine",
                    "paint-morvane: \"%1\" needs a number of milliseconds from 0 to "
                    "%2\n")
                    .arg(a)
                    .arg(kMaxRecoveryDelayMs)};
      // When the option is repeated, the last value wins, though each one must be valid.
      options.recoveryDelayMs = ms;
    } else {
      return {{},
              true,
              2,
              QCoreApplication::translate(
                  "CommandLine",
                  "paint-morvane: unknown option \"%1\"\n"
                  "Try \"paint-morvane --help\"; give \"-- %1\" to open a picture "
                  "of that name.\n")
                  .arg(a)};
    }
  }
  return options;
}

}  // namespace pm
