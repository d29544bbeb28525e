#pragma once

#include <QString>

#include "platform/PictureFiles.h"
#include "platform/PictureTypes.h"

class QMdiSubWindow;

namespace pm {

class WindowHost;
class frmPaint;

// Opened pictures obey the same limits as new images.
PictureLimits imageLimits();

// A new document window, not shown yet, holding `picture` at its size (the
// document keeps the only reference to the pixels); null, and the window
// gone again, when the image's store cannot be had.
frmPaint* documentHolding(WindowHost& main, QImage picture);

// Reads the picture file into a new document window at zoom 100, titled with
// the path, and shows it; Save writes it back in its own kind of file. A
// file that cannot be read is reported (naming the file and the reason) and
// leaves no window behind; then the result is null. A file that ends before
// its picture does is reported too, and what could be read opens as a new
// image without a path, so no save can write over the file by accident.
frmPaint* openPictureDocument(WindowHost& main, const QString& path);

// Writes the document's image to `path` as its SaveType (the kind of file it
// was opened from or last saved as; a bitmap for a new image), in the
// background (src/shell/files/BackgroundSave.h): once the file is in place
// the state written counts as saved. A failure is reported (naming the file
// and the reason) and changes nothing: the document keeps its path, title
// and changed state, and an earlier file keeps its bytes. False when it
// failed at once.
bool writeDocument(frmPaint& document, const QString& path);

// Writes the image to `path` as `type` the same way; once it is in place,
// `path` is the document's file path and title, `type` its SaveType, and
// the caption shows it with the zoom.
bool saveDocumentAs(frmPaint& document, const QString& path,
                    PictureType type = PictureType::Bitmap);

// Asks for a file and type in the save dialog titled `dialogTitle` (see
// askSaveTarget) and saves the image there. False when nothing was written:
// a cancel, or a failure already reported.
bool saveDocumentThroughDialog(frmPaint& document, const QString& dialogTitle);

// What Save does: writes the image to its own file in its own type (the one
// a save under way is giving it, if any), or,
// for a new image or a picture of a kind the program does not write (a
// GIF), through the save dialog titled `dialogTitle`, PNG chosen for the
// latter. False when nothing was written.
bool saveDocument(frmPaint& document, const QString& dialogTitle);

// The File menu's commands on the active document. With no document open,
// Save, Save As and Close do nothing.
void Open_Click(WindowHost& main);
void Save_Click(WindowHost& main);
void SaveAs_Click(WindowHost& main);
void Close_Click(WindowHost& main);

// A document frame's own Close item also answers Ctrl+W on this platform; two
// owners make the key ambiguous and then neither acts. The File menu's Close
// keeps it; the frame keeps its other close key.
void leaveCtrlWToCloseCommand(QMdiSubWindow& frame);

// The question asked when a changed document window is about to close; it may
// save the image first, or the user may call the close off. Returns whether
// the window may close.
bool UnsavedChangesPrompt(frmPaint& document);

}  // namespace pm
