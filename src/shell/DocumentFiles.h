#pragma once

#include <QString>

#include "platform/PictureFiles.h"
#include "platform/PictureTypes.h"

class QMdiSubWindow;

namespace pm {

class frmMain;
class frmPaint;

// Opened pictures obey the same limits as new images.
PictureLimits imageLimits();

// A new document window, not shown yet, holding `picture` at its size (the
// document keeps the only reference to the pixels); null, and the window
// gone again, when the image's store cannot be had.
frmPaint* documentHolding(frmMain& main, QImage picture);

// Reads the picture file into a new document window at zoom 100, titled with
// the path, and shows it. A file that cannot be read is reported (naming the
// file and the reason) and leaves no window behind; then the result is null.
frmPaint* openPictureDocument(frmMain& main, const QString& path);

// Writes the document's image to `path` as its SaveType (a bitmap unless the
// save dialog chose another). A failure is reported (naming the file and the
// reason) and changes nothing: the document keeps its path, title and changed
// state, and an earlier file keeps its bytes.
bool writeDocument(frmPaint& document, const QString& path);

// Writes the image to `path` as `type`, after which `path` is the document's
// file path and title, `type` its SaveType, and the caption shows it with
// the zoom.
bool saveDocumentAs(frmPaint& document, const QString& path,
                    PictureType type = PictureType::Bitmap);

// The File menu's commands on the active document. With no document open,
// Save, Save As and Close do nothing.
void Open_Click(frmMain& main);
void Save_Click(frmMain& main);
void SaveAs_Click(frmMain& main);
void Close_Click(frmMain& main);

// Hooks the four commands, and Salir, to their menu items; called once by the main window.
void connectFileCommands(frmMain& main);

// A document frame's own Close item also answers Ctrl+W on this platform; two
// owners make the key ambiguous and then neither acts. The File menu's Close
// keeps it; the frame keeps its other close key.
void leaveCtrlWToCloseCommand(QMdiSubWindow& frame);

// The question asked when a changed document window is about to close; it may
// save the image first, or the user may call the close off. Returns whether
// the window may close.
bool UnsavedChangesPrompt(frmPaint& document);

}  // namespace pm
