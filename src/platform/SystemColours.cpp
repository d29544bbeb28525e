/*
 * Maps each named desktop role to a fixed RGB value through one switch, without asking the
 * desktop.
 */
#include "platform/SystemColours.h"

namespace pm {

Colour systemColour(SystemColour which) {
  switch (which) {
    case SystemColour::ScrollBar: return RGB(200, 200, 200);
    case SystemColour::ActiveTitleBar: return RGB(0, 84, 166);
    case SystemColour::WindowBackground: return RGB(255, 255, 255);
    case SystemColour::WindowFrame: return RGB(100, 100, 100);
    case SystemColour::WindowText: return RGB(0, 0, 0);
    case SystemColour::TitleBarText: return RGB(255, 255, 255);
    case SystemColour::ButtonFace: return RGB(212, 208, 200);
    case SystemColour::ButtonShadow: return RGB(128, 128, 128);
    case SystemColour::Highlight3D: return RGB(255, 255, 255);
  }
  // Reached only by a value that matches no enumerator, such as a number cast to the type; it
  // gives black.
  return RGB(0, 0, 0);
}

}  // namespace pm
