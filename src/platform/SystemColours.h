#pragma once

#include "platform/Colour.h"

namespace pm {

// The handful of desktop colours the interface is painted with, named after
// their classic role. Fixed values keep the look identical on every desktop.
enum class SystemColour {
  ScrollBar = 0,
  ActiveTitleBar = 2,
  WindowBackground = 5,
  WindowFrame = 6,
  WindowText = 8,
  TitleBarText = 9,
  ButtonFace = 15,
  ButtonShadow = 16,
  Highlight3D = 20,
};

Colour systemColour(SystemColour which);

}  // namespace pm
