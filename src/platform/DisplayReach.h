#pragma once

#include <QString>
#include <QStringList>

namespace pm {

// Qt ends the whole program with an abort when it cannot open its display,
// after a page of advice about reinstalling. Before the application object
// is made, this tells whether the display Qt is about to open can be: empty
// when it can (or when Qt is left to judge), else the one line to print.
//
// Qt is left to judge whenever the user chose the platform (the -platform
// option among `qtArguments`, the arguments Qt will read, or
// QT_QPA_PLATFORM) and in a Wayland session. Anywhere else Qt takes X11, so
// the display named by -display, or else by DISPLAY, is opened here with the
// same library Qt's X11 platform uses, loaded only for this look.
QString unreachableDisplay(const QStringList& qtArguments);

}  // namespace pm
