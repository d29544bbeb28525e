#pragma once

#include <QString>
#include <array>

#include "image/Orientation.h"

class QAction;
class QMenu;
class QMenuBar;

namespace pm {

class WindowHost;

// The items of "&Imagen", by the names the program and its tests use.
struct ImageMenu {
  QMenu* Image = nullptr;
  QAction* InvertImage = nullptr;
  QMenu* GreyScalemenu = nullptr;
  std::array<QAction*, 10> Greyscale{};  // the tones, with separators between their colours
  QMenu* TurnMenu = nullptr;             // "&Girar"
  QAction* TurnRight = nullptr;
  QAction* TurnLeft = nullptr;
  QAction* TurnHalf = nullptr;
  QMenu* FlipMenu = nullptr;  // "&Voltear"
  QAction* FlipHorizontal = nullptr;
  QAction* FlipVertical = nullptr;
  QAction* ImageSize = nullptr;
  QAction* CanvasSize = nullptr;
};

// Builds the menu on the bar with its commands; the two size dialogs are the
// main window's.
void addImageMenu(QMenuBar& bar, WindowHost& main, ImageMenu& items);

// Opening the menu: every item looks enabled only with a document
// (src/shell/commands/MenuLooks.h).
void ImageDropDown(WindowHost& main, const ImageMenu& items);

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

}  // namespace pm
