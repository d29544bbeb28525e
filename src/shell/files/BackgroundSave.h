#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/PictureRows.h"
#include "platform/PictureTypes.h"
#include "shell/files/SaveTypes.h"

namespace pm {

class WindowHost;
class frmPaint;

// What a save writes with: the rows of the state saved, the file, its type,
// and who hears of the rows done (and may stop the write). The program's own
// is writePicture; tests put a slow or failing one in its place.
using SaveWriter = std::function<QString(PictureRows& rows, const QString& path, PictureType type,
                                         const RowsTaken& taken)>;
// An empty writer puts the program's own back.
void setSaveWriter(SaveWriter writer);

// How long a save is waited for before the window goes on without it (a
// frame): a small picture is saved before the user could do anything, and
// nothing flickers. Tests that need no background set it long.
void setSaveQuietWaitMs(int ms);

// Starts writing the document's current state (any change not yet recorded
// is recorded first) to `path` as `type`, on a thread of its own. The window
// stays live: a save that runs past the quiet wait shows its progress in the
// progress strip and in the title ("Guardando… 40 %"), and Escape cancels it.
// A save asked for while another of the same picture runs waits for it.
//
// When the file is whole and renamed into place, the state written is the
// one last saved (strokes made meanwhile leave the picture changed); with
// `becomesItsFile`, the path is the document's file path and title and
// `type` its SaveType. A failure is reported as any failed save (naming the
// file and the reason); a cancel says so in the strip. Either way an earlier
// file keeps its bytes. Returns false when the save failed within the quiet
// wait (and was reported); true when it is written or being written.
bool startSave(frmPaint& document, const QString& path, PictureType type, bool becomesItsFile);

// The file and type the newest save under way makes the document's own, if
// any: a second Save goes there without asking again.
std::optional<SaveTarget> fileBeingSaved(const frmPaint& document);

// How a failed save is told: a message box naming the file and the reason.
void reportSaveFailure(WindowHost& main, const QString& path, const QString& reason);

// Whether a save of the document is written or waiting.
bool saving(const frmPaint& document);

enum class SaveOutcome { Written, Failed, Cancelled };

// Waits until the document's saves are done, the window disabled and the
// progress shown; Escape cancels them. Returns how the last one ended
// (Written when there was none).
SaveOutcome waitForSaves(frmPaint& document);

// Stops the document's saves: the one being written leaves no file behind,
// and any earlier file keeps its bytes.
void cancelSaves(frmPaint& document);

}  // namespace pm
