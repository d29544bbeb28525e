#pragma once

namespace pm {

class Surface;

// One level of undo: before pixels change, the surface about to change is
// copied into the document's Undo surface; the Undo command exchanges the
// two, so a second Undo brings the change back.

// Undo takes the inner size of the source and a copy of all its pixels. A
// frameless source (the floating selection) therefore keeps its last columns
// and rows too, though Undo itself has a frame.
void TakeUndoSnapshot(Surface& undo, const Surface& source);

// Swaps the pixels of the area the two surfaces have in common, from their
// top-left corners. Where the target is larger, its pixels outside the undo
// copy stay as they are; where the copy is larger, its extra pixels wait.
void exchangeWithUndo(Surface& undo, Surface& target);

}  // namespace pm
