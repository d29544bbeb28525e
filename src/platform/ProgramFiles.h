#pragma once

#include <QString>
#include <QStringList>

namespace pm {

// The folder under the user's config location ($XDG_CONFIG_HOME, or
// ~/.config when unset) where the program keeps the user's own files.
QString userConfigFolder();

// The user's settings file in that folder (recent pictures, the last folder
// the file dialogs were used in).
QString userSettingsFile();

// A data file the program was installed with (such as the default swatch
// file), looked for beside the installed program first, so a moved install
// tree finds its own, then in the system's data folders. Empty when there is
// none.
QString installedDataFile(const QString& programFolder, const QString& name);

// The folders of that name the program was installed with, in the same
// order of search; only those that exist.
QStringList installedDataFolders(const QString& programFolder, const QString& name);

}  // namespace pm
