#include "shell/files/CommandLine.h"

#include <QFileInfo>

#include "shell/files/DocumentFiles.h"

namespace pm {

// The document keeps the full path, as one opened from the Open dialog does,
// so its title says where it came from and Save writes it back there.
void openPicturesNamed(WindowHost& main, const QStringList& paths) {
  for (const QString& path : paths) openPictureDocument(main, QFileInfo(path).absoluteFilePath());
}

}  // namespace pm
