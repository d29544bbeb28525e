#pragma once

namespace pm {

// Gives back to the system the memory the program keeps for pictures to
// come: the empty tile slabs, the pixel store waiting for the next image and
// what the allocator holds freed. Called when no picture is open, so that a
// program left running with no picture costs little more than at its start.
void releaseIdleMemory();

}  // namespace pm
