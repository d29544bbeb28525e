#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace pm {

class WindowHost;

// The items of "&Editar", by the names the program and its tests use.
struct EditMenu {
  QMenu* Edit = nullptr;
  QAction* Undo = nullptr;
  QAction* StepBack = nullptr;     // "Paso &atrás"
  QAction* StepForward = nullptr;  // "Paso ade&lante"
  QAction* HistoryItem = nullptr;  // "&Historial..."
  QAction* Cut = nullptr;
  QAction* Copy = nullptr;
  QAction* Paste = nullptr;
  QAction* PasteSpecial = nullptr;
  QAction* SelectAll = nullptr;
  QAction* ClearSelection = nullptr;
};

// Builds the menu on the bar with its commands, the history's among them
// (src/shell/commands/HistoryCommands.h).
void addEditMenu(QMenuBar& bar, WindowHost& main, EditMenu& items);

// The Edit menu's selection and clipboard commands on the active document.
// Each does nothing without an active document, except paste as a new image,
// which makes its own.

// Opening the Edit menu: with no document every item but the separators is
// disabled; otherwise cut, copy and clear follow whether a selection floats,
// undo and select all are enabled, and both pastes follow whether the
// clipboard holds an image. The items look so while the menu shows; once it
// closes they are enabled again, so their shortcuts act whenever their
// commands can (src/shell/commands/MenuLooks.h).
void EditDropDown(WindowHost& main, const EditMenu& items);

// The Undo command: exchanges the active document's pixels with its undo
// copy, or steps back where the copy does not match (src/document/UndoCopy.h).
void Undo_Click(WindowHost& main);

// Copy puts the floating selection's pixels on the clipboard; cut then paints
// its place with the background colour and drops it, taking no undo copy.
// Without a floating selection both do nothing: a shortcut must not put a
// stale picture on the clipboard.
void Copy_Click(WindowHost& main);
void Cut_Click(WindowHost& main);
// Takes an undo copy of the whole image, then paints the floating selection's
// place with the background colour and drops it. Its item and the Delete key
// reach it only while a selection floats.
void ClearSelection_Click(WindowHost& main);
// Lifts the whole image into a floating selection; the image looks unchanged.
// The pixels outside the selection become the selection ("Invertir selección").
void InvertSelection_Click(WindowHost& main);
void SelectAll_Click(WindowHost& main);

// Paste drops any floating selection and floats the clipboard's image over
// the image at the top-left corner of the visible part of the canvas; what
// lies under it is the image itself. Paste as a new image opens a document
// "Foto_Morvane" holding the clipboard's image. With no image on the
// clipboard both do nothing; an image that cannot be held is reported and
// changes nothing.
void Paste_Click(WindowHost& main);
void PasteSpecial_Click(WindowHost& main);

}  // namespace pm
