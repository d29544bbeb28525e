#pragma once

#include <QStringList>

namespace pm {

class WindowHost;

// Opens each picture named on the command line in its own document window,
// in the order given. A file that cannot be read gets the same message as in
// Open, and the pictures after it still open. Relative names are taken from
// the folder the program was started in.
void openPicturesNamed(WindowHost& main, const QStringList& paths);

}  // namespace pm
