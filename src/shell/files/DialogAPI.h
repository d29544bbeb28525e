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

// Where a file dialog starts: in `folder` (the active picture's), or where
// one was last used when that is empty (see LastDialogFolder.h); a save
// dialog offers `name` and has the filter entry `type` selected.
struct DialogStart {
  QString folder;
  QString name;
  int type = 0;
};

// The save dialog. It does not ask before overwriting a file: the caller
// asks about the file it will write. Returns the chosen path, or an empty
// string when the user cancels; `chosenType`, when given, receives the index
// of the chosen file type. The chosen path's folder is where the next
// dialog starts when no picture is active.
QString ShowSaveDialog(Dialogs& dialogs, QWidget* owner, const QString& title,
                       const QString& filter, int* chosenType = nullptr,
                       const DialogStart& start = {});

// The open dialog, starting in `folder` (or where a dialog was last used),
// at the initial name if one is given. Returns the chosen path or, when the
// user cancels, the untouched name buffer: the initial name followed by
// 1024 blanks. Callers recognise a cancel by the blank.
QString ShowOpenDialog(Dialogs& dialogs, QWidget* owner, const QString& title,
                       const QString& filter, const QString& initialName,
                       const QString& folder = {});

// The length of the blank run that ShowOpenDialog returns on a cancel.
inline constexpr int kOpenDialogBlanks = 1024;

}  // namespace pm
