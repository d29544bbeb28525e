#pragma once

#include <QString>

class QWidget;

namespace pm {

class Dialogs;

// Both dialogs are owned by the main window (`owner`): they open over it and,
// when they close, the main window's dialogs (frmMain::dialogs) give the
// keyboard focus back.

// The file-type list of the open dialog: five pairs of description
// and pattern, each text followed by a NUL character. The first pair is the
// one selected when a dialog opens.
QString PictureFilter();

// The same list in the form Qt's file dialogs take ("Description (*.a *.b)"
// entries separated by ";;"). The all-files pattern "*.*" becomes "*", which
// also matches names without a dot.
QString qtFileFilter(const QString& filter);

// The save dialog, starting in the process's current directory with the first
// file type selected; it asks before overwriting a file. Returns the chosen
// path, or an empty string when the user cancels; `chosenType`, when given,
// receives the index of the chosen file type.
QString ShowSaveDialog(Dialogs& dialogs, QWidget* owner, const QString& title,
                       const QString& filter, int* chosenType = nullptr);

// The open dialog, starting in the process's current directory (at the
// initial name, if one is given). Returns the chosen path or, when the user
// cancels, the untouched name buffer: the initial name followed by 1024
// blanks. Callers recognise a cancel by the blank.
QString ShowOpenDialog(Dialogs& dialogs, QWidget* owner, const QString& title,
                       const QString& filter, const QString& initialName);

// The length of the blank run that ShowOpenDialog returns on a cancel.
inline constexpr int kOpenDialogBlanks = 1024;

}  // namespace pm
