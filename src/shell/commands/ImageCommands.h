#pragma once

#include "image/Orientation.h"

namespace pm {

class WindowHost;

// The Image menu's tone commands on the active document. Each acts on the
// floating selection when one floats, otherwise on the whole image; takes an
// undo copy of what it changes first; and leaves Dirty as it was. With no
// document (a shortcut reaches them whatever the menu last showed) they do
// nothing.

// Inverts every pixel's colour; no progress shows.
void InvertImage_Click(WindowHost& main);

// Turns every pixel into the tone at `menuIndex` of the greyscale sub-menu
// (a separator's place does nothing). The progress strip advances column by
// column and the main window is disabled until the pass ends.
void Greyscale_Click(WindowHost& main, int menuIndex);

// Imagen > "&Girar" and "&Voltear": exact pixel moves of the floating
// selection when one floats, which keeps its top-left corner, otherwise of
// the image, whose width and height swap for the quarter turns and whose
// canvas follows. Unlike the tone commands these take the undo copy first
// and mark the image changed. With no memory for the turned pixels the user
// is told and nothing changes.
void TurnImage_Click(WindowHost& main, Turn turn);
void FlipImage_Click(WindowHost& main, Flip direction);

// Hooks the Image menu's tone items; called once by the main window.
void connectImageCommands(WindowHost& main);

}  // namespace pm
