#pragma once

namespace pm {

// Lets the calling thread, and the threads it starts from now on, give way
// to the rest of the program: work done in the background (a copy for the
// history, a file written for recovery) then takes the cores the user's
// commands leave idle instead of slowing them down. Does nothing where the
// system refuses.
void giveWayToTheProgram();

}  // namespace pm
