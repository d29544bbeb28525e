#pragma once

class QMenu;

namespace pm {

class WindowHost;

// Adds "&Idioma" to the Help menu: "Español" (the program's own text),
// "English", every other language the program ships by its own name, and
// "Del escritorio" (the desktop's language, the default). The choice is
// kept in the user's settings and, since every window is built in the
// language read at start-up, takes effect at the next start: the user is
// told so. Returns the submenu.
QMenu* addLanguageMenu(QMenu& help, WindowHost& main);

}  // namespace pm
