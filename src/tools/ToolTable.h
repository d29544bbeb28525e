#pragma once

#include <QCursor>
#include <QImage>
#include <Qt>
#include <array>
#include <cstdint>

namespace pm {

class Document;
class Surface;
class ToolContext;

// The tools, numbered as the tool state and the tool buttons number
// them.
enum ToolId : int {
  kCursorTool = 0,
  kPenTool = 1,
  kMagnifierTool = 2,
  kFloodFillTool = 3,
  kGradientTool = 4,
  kSelectAreaTool = 5,
  kAirbrushTool = 6,
  kCropTool = 7,
  kEyedropperTool = 8,
  kRectangleTool = 9,
  kCircleTool = 10,
  kBrightenTool = 11,
  kTextTool = 12,
  kBlurTool = 13,
  kEraserTool = 14,
};
inline constexpr int kToolCount = 15;

// What a tool branch receives from DispatchTool: the image coordinates of the
// pointer, the document's zoom and whether the button is still held (true for
// the press and every move of a drag, false for the release). `surface` is
// the document's Buffer; the branch reaches the document's other surfaces
// through `document`, and everything else it may use through `context`.
struct ToolEvent {
  ToolContext& context;
  Document& document;
  Surface& surface;
  std::int16_t X;
  std::int16_t Y;
  double zoom;
  bool pressed;
};

using ToolBranch = void (*)(const ToolEvent& event);
// Runs after every release on the canvas, whichever button: (x, y) is the
// release position in canvas pixels.
using ToolReleaseAction = void (*)(ToolContext& context, Qt::MouseButton button, double x,
                                   double y);
// Runs on every pointer move over the canvas, held button or not, with the
// exact image position.
using ToolHoverAction = void (*)(ToolContext& context, float u, float v);
// Runs when the tool is left while its drag is under way (a shortcut letter
// typed with the button held): whatever the drag has shown half-made goes,
// and what it has done is made whole, before another tool takes over.
using ToolDragEnd = void (*)(ToolContext& context);

// One row of the tool table: everything the interface and the canvas need to
// know about a tool. A tool that does not act through a given path leaves
// that slot empty.
struct ToolDefinition {
  const char* tooltip;
  char shortcut;   // upper-case letter typed in a document window
  int buttonLeft;  // the tool button's place on the tool column
  int buttonTop;
  QImage (*icon)();     // 28 x 28, transparent around the picture
  QCursor (*cursor)();  // null: the system's default arrow
  ToolBranch branch;
  ToolReleaseAction release;
  ToolHoverAction hover;
  ToolDragEnd endDrag;
  // The tool's press puts an end to a floating selection, so the undo copy
  // taken at the press is of the image, not of the selection's pixels.
  bool pressDropsSelection;
};

const std::array<ToolDefinition, kToolCount>& toolTable();

// The tool whose shortcut is the given key code (Qt's key codes for letters
// are the upper-case character codes), or -1.
int toolForShortcut(int keyCode);

}  // namespace pm
