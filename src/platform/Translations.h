#pragma once

#include <QString>
#include <QStringList>

namespace pm {

// Where the program's translation files are looked for, first to last: the
// "translations" folder beside the program (the build tree), then the one it
// was installed with.
QStringList translationFolders(const QString& programFolder);

// The codes of the languages whose translation file (paint-morvane_XX.qm) is
// in one of those folders, such as "en".
QStringList shippedLanguages(const QStringList& folders);

// Installs the translation of `code` from the first folder that has it, and
// Qt's own for its standard dialogs where the system has one, before any
// window is built. An empty code keeps the program's own text. Whether the
// program's translation was found.
bool installTranslation(const QString& code, const QStringList& folders);

// The desktop's or the user's language, as chosen by translationToLoad, made
// the program's: called once at start-up. The code loaded, empty for the
// program's own text.
QString installChosenTranslation(const QString& programFolder);

}  // namespace pm
