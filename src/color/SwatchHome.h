#pragma once

#include <QString>

namespace pm {

// Where the swatch panel keeps its file "swatches/Default.swt".
struct SwatchHome {
  // The folder whose file the panel reads and each new swatch rewrites.
  QString folder;
  // The file read instead while that folder has none, such as when the
  // user's copy could not be made (a config folder that may not be
  // written): the installed default, or the program's own read-only file.
  // Empty when there is neither.
  QString defaultFile;
};

// A run from the build folder keeps using the file beside the program when
// it is there and may be written; an installed program writes nothing
// beside itself, so then it is the user's folder under the config location.
// On the first start the user's file is made from the default; where it
// cannot be, the panel shows the default and the first added swatch that
// cannot be saved says so.
SwatchHome swatchHome(const QString& programFolder);

}  // namespace pm
