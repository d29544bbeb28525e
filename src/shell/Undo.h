#pragma once

namespace pm {

class Surface;
class frmPaint;

// One level of undo: before pixels change, the surface about to change is
// copied into the document's Undo surface; the Undo command exchanges the
// two, so a second Undo brings the change back.

// Undo takes the inner size of the source and a copy of all its pixels. A
// frameless source (the floating selection) therefore keeps its last columns
// and rows too, though Undo itself has a frame.
void TakeUndoSnapshot(Surface& undo, const Surface& source);
void TakeUndoSnapshot(frmPaint& document, const Surface& source);

// The same undo copy for a command that is about to give the source a whole
// new pixel store: Undo shares the store the source has, which becomes
// Undo's own when the new one replaces it, so nothing is copied.
void ShareIntoUndo(frmPaint& document, const Surface& source);

// Swaps the pixels of the area the two surfaces have in common, from their
// top-left corners. Where the target is larger, its pixels outside the undo
// copy stay as they are; where the copy is larger, its extra pixels wait.
void exchangeWithUndo(Surface& undo, Surface& target);

}  // namespace pm
