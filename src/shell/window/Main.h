#pragma once

#include <QStringList>

namespace pm {

// Starts the program: splash, then the main window, then the pictures named
// on the command line, then the offer of the images a program that ended
// without saving them left behind. `recoveryDelayMs` (when not negative) is
// how soon after a change an unsaved image is written for recovery. Returns
// the exit code of the event loop.
int Main(const QStringList& pictures = {}, int recoveryDelayMs = -1);

}  // namespace pm
