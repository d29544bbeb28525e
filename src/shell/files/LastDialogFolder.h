#pragma once

#include <QString>

namespace pm {

// The folder a file dialog was last used in, kept per user across starts
// in the user's settings; the process's current folder when none is known
// or that folder is gone. Dialogs start there when no picture is active.
QString lastDialogFolder();

// Remembers the folder of a path chosen in a file dialog.
void rememberDialogFolder(const QString& chosenPath);

}  // namespace pm
