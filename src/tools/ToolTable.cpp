#include "tools/ToolTable.h"

#include "tools/ToolArt.h"
#include "tools/ToolBranches.h"

namespace pm {

namespace {

using namespace toolart;

// Indexed by ToolId. The button places are the tool column's three groups:
// selection and view tools, painting tools, then shapes, text and colour;
// the eraser sits alone below the colour panel.
const std::array<ToolDefinition, kToolCount> kTools = {{
    {"Cursor (C)", 'C', 0, 4, cursorToolIcon, nullptr, cursorBranch, nullptr, nullptr,
     cursorDragEnd, false},
    {"Pen Tool (P)", 'P', 32, 72, penIcon, penCursor, penBranch, nullptr, nullptr, penDragEnd,
     false},
    {"Magnifying Tool (Z)", 'Z', 32, 36, magnifierIcon, magnifierCursor, nullptr, magnifierRelease,
     nullptr, nullptr, false},
    {"Floodfill Tool (F)", 'F', 32, 104, floodFillIcon, floodFillCursor, floodFillBranch, nullptr,
     nullptr, nullptr, false},
    {"Gradient Tool (G)", 'G', 0, 104, gradientIcon, gradientCursor, gradientBranch, nullptr,
     nullptr, gradientDragEnd, false},
    {"Select Area Tool (S)", 'S', 32, 4, selectAreaIcon, selectAreaCursor, selectAreaBranch,
     nullptr, nullptr, selectAreaDragEnd, true},
    {"Airbrush Tool (A)", 'A', 0, 72, airbrushIcon, airbrushCursor, airbrushBranch, nullptr,
     nullptr, nullptr, false},
    {"Crop Tool (R)", 'R', 0, 36, cropIcon, cropCursor, cropBranch, nullptr, nullptr, cropDragEnd,
     true},
    {"Eyedropper Tool (Y)", 'Y', 32, 204, eyedropperIcon, eyedropperCursor, eyedropperBranch,
     nullptr, eyedropperHover, nullptr, false},
    {"Rectangle Tool (B)", 'B', 32, 136, rectangleIcon, rectangleCursor, rectangleBranch, nullptr,
     nullptr, rectangleDragEnd, false},
    {"Circle Tool (E)", 'E', 0, 136, circleIcon, circleCursor, circleBranch, nullptr, nullptr,
     circleDragEnd, false},
    {"Brighten Tool (L)", 'L', 0, 204, brightenIcon, brightenCursor, brightenBranch, nullptr,
     nullptr, nullptr, false},
    {"Text Tool (T)", 'T', 32, 168, textIcon, textCursor, textBranch, nullptr, nullptr, nullptr,
     true},
    {"Blur Tool (W)", 'W', 0, 168, blurIcon, blurCursor, blurBranch, nullptr, nullptr, nullptr,
     false},
    // Below the colour chips and the gradient scale, clear of every place
    // above.
    {"Eraser Tool (X)", 'X', 0, 336, eraserIcon, eraserCursor, eraserBranch, nullptr, nullptr,
     nullptr, false},
}};

}  // namespace

const std::array<ToolDefinition, kToolCount>& toolTable() { return kTools; }

int toolForShortcut(int keyCode) {
  for (int tool = 0; tool < kToolCount; ++tool)
    if (kTools[tool].shortcut == keyCode) return tool;
  return -1;
}

}  // namespace pm
