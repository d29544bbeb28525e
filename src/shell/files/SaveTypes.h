#pragma once

#include <QString>
#include <optional>

#include "platform/PictureTypes.h"
#include "shell/files/DialogAPI.h"

class QWidget;

namespace pm {

class Dialogs;
class Document;

// The file-type list of the save dialog, in the open dialog's form (pairs of
// description and pattern, each followed by a NUL): the 24-bit bitmap first,
// selected when the dialog opens, then PNG and JPEG.
QString SaveFilter();

// The type of the save dialog's entry at `index`, and the entry of a type
// (PNG for a kind the program does not write).
PictureType saveTypeAt(int index);
int saveTypeIndex(PictureType type);

// Where Save As starts for a document: in its picture's folder, offering the
// picture's name as its type writes it ("anim.gif" is offered as
// "anim.png"), with that type selected. A new image starts where a dialog
// was last used, with its type selected and no name.
DialogStart saveDialogStart(const Document& document);

// Where and how to write a picture, as chosen in the save dialog.
struct SaveTarget {
  QString path;
  PictureType type = PictureType::Bitmap;
};

// Asks for a file to save to, with the save dialog's types, and works out
// the file written from the name and type chosen (see savedAs). Where the
// name's extension decides another type than the one chosen, says so first;
// where the file written exists, asks before replacing it, naming it.
// Nothing when the user cancels any of these.
std::optional<SaveTarget> askSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title,
                                        const DialogStart& start);

}  // namespace pm
