/*
 * Reads and presses the X server's keys over a single connection held in a file-level pointer.
 * open must succeed before keysymAt or click is called, and close ends the connection and clears
 * the pointer.
 */
#include "XKeyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace xkeyboard {

namespace {
Display* display = nullptr;
}

bool open() {
  display = XOpenDisplay(nullptr);
  int event = 0, error = 0, major = 0, minor = 0;
  return display && XTestQueryExtension(display, &event, &error, &major, &minor);
}

void close() {
  if (display) XCloseDisplay(display);
  display = nullptr;
}

unsigned long keysymAt(unsigned keycode) {
  // Group 0 and level 0 select the first layout's symbol without Shift.
  return XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), 0, 0);
}

unsigned long latinP() { return XK_p; }

void click(unsigned keycode, bool withControl) {
  const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
  if (withControl) XTestFakeKeyEvent(display, control, True, CurrentTime);
  XTestFakeKeyEvent(display, keycode, True, CurrentTime);
  XTestFakeKeyEvent(display, keycode, False, CurrentTime);
  if (withControl) XTestFakeKeyEvent(display, control, False, CurrentTime);
  // Xlib buffers requests, so without the flush the key events might not leave this process.
  XFlush(display);
}

}  // namespace xkeyboard
