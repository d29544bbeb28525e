#pragma once

namespace pm {

// Starts the program: splash, then the main window. Returns the exit code of
// the event loop.
int Main();

}  // namespace pm
