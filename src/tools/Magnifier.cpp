// The magnifier acts only when the button comes up: the left button zooms in
// one step about the release point, any other button zooms out. The press
// still takes its undo copy and the release still marks the image changed,
// like every canvas click.

#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

void magnifierRelease(ToolContext& context, Qt::MouseButton button, double x, double y) {
  // The zoom step itself stays within 100..1000 %.
  context.zoomStep(button == Qt::LeftButton, x, y);
}

}  // namespace pm
