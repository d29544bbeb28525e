#include "tools/ShapeTool.h"

#include <algorithm>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/RubberBand.h"
#include "platform/Overlay.h"
#include "platform/Surface.h"
#include "tools/AppState.h"
#include "tools/DispatchTool.h"
#include "tools/DragConstraint.h"
#include "tools/ToolContext.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

constexpr int kBorderOnly = 0;
constexpr int kBorderAndFill = 1;
constexpr int kFillOnly = 2;

void applyStyle(Surface& s, int style, int borderWidth, Colour foreground, Colour background) {
  switch (style) {
    case kBorderOnly:
      // The fill colour stays as it was: a hollow shape never uses it.
      s.fillStyle = FillStyle::Transparent;
      s.DrawWidth = borderWidth;
      s.ForeColor = foreground;
      break;
    case kBorderAndFill:
      s.fillStyle = FillStyle::Solid;
      s.DrawWidth = borderWidth;
      s.ForeColor = foreground;
      s.FillColor = background;
      break;
    case kFillOnly:
      // A one-pixel outline in the fill's own colour: the whole shape is one
      // colour, whatever the border size, and the background colour is not
      // used.
      s.fillStyle = FillStyle::Solid;
      s.DrawWidth = 1;
      s.ForeColor = foreground;
      s.FillColor = foreground;
      break;
    default:
      break;  // no other style changes the settings
  }
}

}  // namespace

void followShapeBand(const ToolEvent& e, ShapeOverlay& band) {
  // Nothing is drawn during the drag, so Buffer's current point is still the
  // exact press position.
  const DragBox box = dragBox(e);
  showOverlay(e.context.canvas(), band, dragBand(box.x1, box.y1, box.x2, box.y2, e.zoom));
}

void applyShapeSettings(ToolContext& context, Surface& buffer, int borderSelector) {
  Document& document = context.document();
  const AppState& settings = context.settings();
  const int style = settings.ShapeStyle;
  const int width = toInt16(settings.SelectorValue[borderSelector].Value);
  const Colour foreground = context.foregroundColour(), background = context.backgroundColour();
  applyStyle(buffer, style, width, foreground, background);
  applyStyle(document.BufferSelected, style, width, foreground, background);
}

ShapeTarget shapeTarget(Document& document, Surface& buffer) {
  if (document.SelectArea.Visible) return {document.BufferSelected, selectionOrigin(document)};
  return {buffer, QPoint(0, 0)};
}

QRect shapeFootprint(const ShapeTarget& target, QPoint corner1, QPoint corner2) {
  const int reach = std::max(1, target.surface.DrawWidth) / 2 + 1;
  return QRect(corner1, corner2).normalized().adjusted(-reach, -reach, reach, reach);
}

void showShape(const ToolEvent& e, const ShapeTarget& target, const QRect& changed) {
  RefreshView(e.document, e.surface, e.X, e.Y, e.zoom, changed.translated(target.origin));
}

}  // namespace pm
