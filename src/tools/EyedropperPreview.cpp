// While the eyedropper is current, the option bar shows the colour under the
// pointer before anything is clicked.

#include "document/Document.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

void eyedropperHover(ToolContext& context, float u, float v) {
  const Surface& image = context.document().Buffer;
  if (u < 0 || v < 0 || u >= image.ScaleWidth() || v >= image.ScaleHeight()) return;
  const int x = roundToInt(u), y = roundToInt(v);
  // Just inside the far edge rounds onto the pixel beyond it.
  if (x >= image.ScaleWidth() || y >= image.ScaleHeight()) return;
  context.previewColour(GetPixel(image, x, y));
}

}  // namespace pm
