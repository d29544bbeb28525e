#pragma once

#include <QStringList>

namespace pm {

// Starts the program: splash, then the main window, then the pictures named
// on the command line. Returns the exit code of the event loop.
int Main(const QStringList& pictures = {});

}  // namespace pm
