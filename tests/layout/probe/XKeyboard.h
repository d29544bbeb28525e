#pragma once

// The X server's keyboard, through Xlib and XTest, kept apart from Qt's
// headers (Xlib's macros clash with Qt's names).
namespace xkeyboard {

// Connects to $DISPLAY; false without an X server or its XTest extension.
bool open();
void close();
// The keysym the unshifted key with this keycode types in the current layout.
unsigned long keysymAt(unsigned keycode);
// The Latin letter p's keysym.
unsigned long latinP();
// Presses and releases the key with this keycode, Control held around it
// when asked.
void click(unsigned keycode, bool withControl);

}  // namespace xkeyboard
