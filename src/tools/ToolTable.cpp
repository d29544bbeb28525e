/*
 * Holds the one constant table that ties a tool's number to its tooltip, shortcut, button place,
 * pictures and handlers. Callers index it by ToolId through toolTable(), or turn a typed letter
 * into an index with toolForShortcut(). Rows carry no number of their own, so their order must
 * match the enum. Empty handler slots are null and need a check before a call: the magnifier, for
 * one, has no branch and acts on release. Tooltips are only marked for translation here; the code
 * that shows them has to translate them in the "Tools" context.
 */
#include "tools/ToolTable.h"

#include <QtGlobal>

#include "tools/ToolArt.h"
#include "tools/ToolBranches.h"

namespace pm {

namespace {

using namespace toolart;

// Indexed by ToolId. The button places are the tool column's three groups:
// selection and view tools, painting tools, then shapes, text and colour;
// the eraser sits alone below the colour panel.
const std::array<ToolDefinition, kToolCount> kTools = {{
    {QT_TRANSLATE_NOOP("Tools", "Cursor (C)"), 'C', 0, 4, cursorToolIcon, nullptr, cursorBranch,
     nullptr, nullptr, cursorDragEnd, false},
    {QT_TRANSLATE_NOOP("Tools", "Pen Tool (P)"), 'P', 32, 72, penIcon, penCursor, penBranch,
     nullptr, nullptr, penDragEnd, false},
    {QT_TRANSLATE_NOOP("Tools", "Magnifying Tool (Z)"), 'Z', 32, 36, magnifierIcon, magnifierCursor,
     nullptr, magnifierRelease, nullptr, nullptr, false},
    {QT_TRANSLATE_NOOP("Tools", "Floodfill Tool (F)"), 'F', 32, 104, floodFillIcon, floodFillCursor,
     floodFillBranch, nullptr, nullptr, nullptr, false},
    {QT_TRANSLATE_NOOP("Tools", "Gradient Tool (G)"), 'G', 0, 104, gradientIcon, gradientCursor,
     gradientBranch, nullptr, nullptr, gradientDragEnd, false},
    {QT_TRANSLATE_NOOP("Tools", "Select Area Tool (S)"), 'S', 32, 4, selectAreaIcon,
     selectAreaCursor, selectAreaBranch, nullptr, nullptr, selectAreaDragEnd, true},
    {QT_TRANSLATE_NOOP("Tools", "Airbrush Tool (A)"), 'A', 0, 72, airbrushIcon, airbrushCursor,
     airbrushBranch, nullptr, nullptr, nullptr, false},
    {QT_TRANSLATE_NOOP("Tools", "Crop Tool (R)"), 'R', 0, 36, cropIcon, cropCursor, cropBranch,
     nullptr, nullptr, cropDragEnd, true},
    {QT_TRANSLATE_NOOP("Tools", "Eyedropper Tool (Y)"), 'Y', 32, 204, eyedropperIcon,
     eyedropperCursor, eyedropperBranch, nullptr, eyedropperHover, nullptr, false},
    {QT_TRANSLATE_NOOP("Tools", "Rectangle Tool (B)"), 'B', 32, 136, rectangleIcon, rectangleCursor,
     rectangleBranch, nullptr, nullptr, rectangleDragEnd, false},
    {QT_TRANSLATE_NOOP("Tools", "Circle Tool (E)"), 'E', 0, 136, circleIcon, circleCursor,
     circleBranch, nullptr, nullptr, circleDragEnd, false},
    {QT_TRANSLATE_NOOP("Tools", "Brighten Tool (L)"), 'L', 0, 204, brightenIcon, brightenCursor,
     brightenBranch, nullptr, nullptr, nullptr, false},
    {QT_TRANSLATE_NOOP("Tools", "Text Tool (T)"), 'T', 32, 168, textIcon, textCursor, textBranch,
     nullptr, nullptr, nullptr, true},
    {QT_TRANSLATE_NOOP("Tools", "Blur Tool (W)"), 'W', 0, 168, blurIcon, blurCursor, blurBranch,
     nullptr, nullptr, nullptr, false},
    // Below the colour chips and the gradient scale, clear of every place
    // above.
    {QT_TRANSLATE_NOOP("Tools", "Eraser Tool (X)"), 'X', 0, 336, eraserIcon, eraserCursor,
     eraserBranch, nullptr, nullptr, nullptr, false},
}};

}  // namespace

// Gives out a reference to the constant table, so nothing is copied and the rows stay valid for as
// long as the program runs.
const std::array<ToolDefinition, kToolCount>& toolTable() { return kTools; }

// Goes through the rows in order and returns the first match, so a letter used twice would only
// ever reach the earlier tool. 'Z' (90) gives 2, the magnifier; a lower-case 'z' (122) matches no
// row.
int toolForShortcut(int keyCode) {
  for (int tool = 0; tool < kToolCount; ++tool)
    if (kTools[tool].shortcut == keyCode) return tool;
  // Not a valid index, so callers must test for it before looking up a row.
  return -1;
}

}  // namespace pm
