#pragma once

#include <QString>
#include <cstdint>

namespace pm {

class Surface;
class WindowHost;

// The name of the filter hook's exchange file inside the private temporary
// folder of a round trip.
inline constexpr char kFilterExchangeName[] = "filter.bmp";

// Takes the pixels of a filter's result file into the surface, which keeps
// its size, when the file holds a picture of exactly that size; a missing,
// damaged or differently sized picture leaves the surface as it was.
void takeBackFilterResult(Surface& source, const QString& path);

// The filter hook's round trip on the active document: the floating
// selection (or, with none, the image) is written to the exchange file, the
// main window is disabled while the filter would run, and the file's pixels
// are taken back into the same surface, which keeps its size. `name` is the
// filter program the hook stands for; no program is started, so the pixels
// come back as they went.
//
// The round trip never ends the program and never loses pixels: the
// exchange file goes to a private temporary folder of the user's, made for
// the round trip; if it or the file cannot be written the round trip is
// skipped; a file read back that is not a picture of the surface's size
// changes nothing; the folder is always deleted and the main window always
// enabled again. With no document it does nothing.
void RunFilter(WindowHost& main, const QString& name);

// Waits for a child process of the program to end, letting pending window
// events run between the looks, and returns its exit code (128 + the signal
// for one killed by a signal). An identifier the program cannot wait for
// (0, or a process that is not its child) returns 0 at once.
std::int32_t WaitForProcess(std::int32_t processId);

}  // namespace pm
