#pragma once

#include <QString>

namespace pm {

// The folder that holds the swatch file "swatches/Default.swt". A run from
// the build folder keeps using the file beside the program when it is there
// and may be written; an installed program writes nothing beside itself, so
// then it is the user's folder under the config location. On the first
// start the user's file is made from the installed default (or the
// program's own read-only one); with neither, it stays missing and the
// first added swatch makes it.
QString swatchHome(const QString& programFolder);

}  // namespace pm
