#pragma once

#include <QString>
#include <optional>

#include "platform/PictureTypes.h"

class QWidget;

namespace pm {

class Dialogs;

// The file-type list of the save dialog, in the open dialog's form (pairs of
// description and pattern, each followed by a NUL): the 24-bit bitmap first,
// selected when the dialog opens, then PNG and JPEG.
QString SaveFilter();

// The type of the save dialog's entry at `index`.
PictureType saveTypeAt(int index);

// Where and how to write a picture, as chosen in the save dialog.
struct SaveTarget {
  QString path;
  PictureType type = PictureType::Bitmap;
};

// Asks for a file to save to, with the save dialog's types. With PNG or JPEG
// chosen, a name without an extension gets the type's one; the dialog only
// asked about the name as typed, so replacing a file of the longer name is
// asked here. Nothing when the user cancels either question.
std::optional<SaveTarget> askSaveTarget(Dialogs& dialogs, QWidget* owner, const QString& title);

}  // namespace pm
