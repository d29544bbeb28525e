// The eyedropper: the colour under the pointer goes into the chip the RGB
// bars edit, at the press, at every step of a drag and at the release.

#include "platform/Raster.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

// Reads the image as the view shows it (a floating selection is already
// composed into it) and changes no pixel. Off the image the chip keeps the
// last colour picked inside it.
void eyedropperBranch(const ToolEvent& e) {
  const Surface& image = e.surface;
  if (e.X < 0 || e.Y < 0 || e.X >= image.ScaleWidth() || e.Y >= image.ScaleHeight()) return;
  e.context.pickColour(GetPixel(image, e.X, e.Y));
}

}  // namespace pm
