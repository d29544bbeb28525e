#pragma once

#include <QString>
#include <QStringList>

namespace pm {

// What the command line asks of the program: the pictures to open or, for
// --help, --version and a mistake, a text to print and an exit code instead
// of starting.
struct ProgramOptions {
  QStringList pictures;
  bool exits = false;
  int exitCode = 0;
  QString text;  // for standard output when exitCode is 0, else for standard error
  // --recovery-delay=MS: how long after a change an unsaved image is written
  // for crash recovery (-1: the program's own delay).
  int recoveryDelayMs = -1;
};

// Reads the arguments after the program's own name. Options come before
// "--"; everything else is a picture, so "--" lets a picture's name start
// with a dash.
ProgramOptions parseProgramOptions(const QStringList& arguments);

// Whether the arguments ask for help or the version, which the program
// answers without a display; Qt's own options may still be among them.
bool asksForHelpOrVersion(const QStringList& arguments);

}  // namespace pm
