// The Select Area tool selects in one of four shapes, chosen on its option
// bar. Rectangle and ellipse: the press and every move show the band from
// the press point to the pointer; the release lifts the pixels inside it
// into a floating selection, or, for a click, leaves no selection at all.
// Lasso: the drag draws a path, which the release closes. Magic wand: the
// click selects the joined area of colours like the one clicked.
//
// The keys held at the press decide what the new shape does with a
// selection that floats and has not moved: Shift adds it, Alt or Control
// takes it away. A key that did so shapes nothing during that drag (Shift
// would square the box, Control grow it from its centre); the other key
// still does. With no selection floating, or one that moved, the keys only
// shape the drag, and the new shape replaces the selection.

#include <QImage>

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "overlay/CanvasOverlays.h"
#include "overlay/RubberBand.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "platform/ShapeMasks.h"
#include "selection/SelectionShapes.h"
#include "tools/AppState.h"
#include "tools/DragConstraint.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

using SelectDrag = CanvasOverlays::SelectDrag;

// The press: what the drag does with the floating selection.
void beginDrag(const ToolEvent& e, SelectDrag& drag) {
  const Document& document = e.document;
  const DragKeys keys = e.context.dragKeys();
  drag.active = true;
  drag.path.clear();
  drag.combine = 0;
  if (!document.floating() || document.SelectionMoved) return;
  if (keys.square)
    drag.combine = 1;
  else if (keys.alt || keys.fromCentre)
    drag.combine = -1;
}

// The drag keys less the one the press took to add or take away.
DragKeys shapingKeys(const ToolEvent& e, const SelectDrag& drag) {
  DragKeys keys = e.context.dragKeys();
  if (drag.combine > 0) keys.square = false;
  if (drag.combine < 0) keys.fromCentre = false;
  return keys;
}

// Gives a band its kind, repainting where the old kind's outline was.
void setKind(OverlayCanvas& canvas, ShapeOverlay& band, ShapeOverlay::Kind kind) {
  if (band.kind == kind && !band.mask) return;
  const ShapeOverlay before = band;
  band.kind = kind;
  band.mask.reset();
  repaintOverlay(canvas, before, band);
}

// The band of a rectangle or ellipse drag: the selection's outline itself,
// or, for a drag that combines, a band of its own.
ShapeOverlay& bandOf(const ToolEvent& e, const SelectDrag& drag) {
  return drag.combine ? e.context.overlays().SelectBand : e.document.SelectArea;
}

void showBand(const ToolEvent& e, const SelectDrag& drag, bool ellipse) {
  OverlayCanvas& canvas = e.context.canvas();
  ShapeOverlay& band = bandOf(e, drag);
  setKind(canvas, band, ellipse ? ShapeOverlay::Kind::Ellipse : ShapeOverlay::Kind::Rectangle);
  const DragBox box =
      constrainBox(e.surface.CurrentX, e.surface.CurrentY, e.X, e.Y, shapingKeys(e, drag));
  showCanvasBand(canvas, band, box.x1, box.y1, box.x2, box.y2, e.zoom);
}

// The canvas point showing an image pixel's centre.
QPoint canvasPoint(QPoint image, double zoom) {
  const double k = zoom / 100;
  return {static_cast<int>((image.x() + 0.5) * k), static_cast<int>((image.y() + 0.5) * k)};
}

void extendPath(const ToolEvent& e, SelectDrag& drag) {
  const QPoint at(e.X, e.Y);
  if (!drag.path.empty() && drag.path.back() == at) return;
  drag.path.push_back(at);
  PathOverlay& lasso = e.context.overlays().Lasso;
  const QPoint point = canvasPoint(at, e.zoom);
  const QPoint from = lasso.points.empty() ? point : lasso.points.back();
  lasso.points.push_back(point);
  lasso.Visible = true;
  // Only the new side is drawn: the rest of the path stays as it is.
  e.context.canvas().repaintCanvas(QRegion(QRect(from, point).normalized().translated(1, 1)));
}

void hidePath(ToolContext& context) {
  PathOverlay& lasso = context.overlays().Lasso;
  if (!lasso.Visible) return;
  QRect bounds;
  for (const QPoint& p : lasso.points) bounds |= QRect(p, QSize(1, 1));
  lasso.Visible = false;
  lasso.points.clear();
  context.canvas().repaintCanvas(QRegion(bounds.translated(1, 1)));
}

void hideBand(ToolContext& context) {
  hideOverlay(context.canvas(), context.overlays().SelectBand);
}

// The shape the release selects, in image pixels; a null mask for a whole
// rectangle. False when the shape holds no pixel.
bool shapeOf(const ToolEvent& e, const SelectDrag& drag, int shape, QRect& box, QImage& mask) {
  Document& document = e.document;
  const QRect image = document.Buffer.image().rect();
  switch (shape) {
    case kSelectLasso:
      mask = pathMask(drag.path, image, box);
      return !mask.isNull();
    case kSelectWand: {
      mask =
          RegionAlike(document.Buffer.image(), e.X, e.Y, wandTolerance(e.context.settings()), &box);
      if (mask.isNull()) return false;
      box = mask.rect();
      mask = trimmedMask(mask, box);
      return !mask.isNull();
    }
    default: {
      const ShapeOverlay& band = bandOf(e, drag);
      const QRectF outline(band.Left, band.Top, band.Width, band.Height);
      if (!outlineHoldsPixels(document, outline)) return false;
      box = outlinePixels(document, outline);
      mask = shape == kSelectEllipse ? ellipseMask(box.size()) : QImage();
      return true;
    }
  }
}

void release(const ToolEvent& e, SelectDrag& drag, int shape) {
  Document& document = e.document;
  const Colour background = e.context.backgroundColour();
  QRect box;
  QImage mask;
  const bool holds = shapeOf(e, drag, shape, box, mask);
  if (drag.combine) {
    if (holds) combineWithSelection(document, box, mask, drag.combine > 0, background);
    return;
  }
  if (!holds) {
    dropSelection(document);
    return;
  }
  if (mask.isNull()) {
    // The band as the last move left it; the release point does not change it.
    const ShapeOverlay& band = document.SelectArea;
    liftSelection(document, QRectF(band.Left, band.Top, band.Width, band.Height), background);
    return;
  }
  dropSelection(document);
  liftShapedSelection(document, box, mask, background);
}

void endDrag(ToolContext& context) {
  hidePath(context);
  hideBand(context);
  context.overlays().selectDrag = SelectDrag();
}

}  // namespace

void selectAreaBranch(const ToolEvent& e) {
  Document& document = e.document;
  OverlayCanvas& canvas = e.context.canvas();
  SelectDrag& drag = e.context.overlays().selectDrag;
  const int shape = e.context.settings().SelectShape;
  hideOverlay(canvas, e.context.overlays().CropArea);
  if (e.pressed && !drag.active) beginDrag(e, drag);
  if (!drag.active) return;  // a release with no press seen
  const bool rectangle = shape == kSelectRectangle || shape == kSelectEllipse;
  if (e.pressed) {
    // Taking over the outline drops any selection that floated, where it is.
    if (rectangle) showBand(e, drag, shape == kSelectEllipse);
    if (shape == kSelectLasso) extendPath(e, drag);
    return;
  }
  // Neither phase draws on Buffer, so its current point is still the exact
  // press position.
  const double cx = e.surface.CurrentX, cy = e.surface.CurrentY;
  const bool click = withinOnePixel(cx, cy, e.X, e.Y);
  if (shape == kSelectLasso) extendPath(e, drag);
  if (rectangle && !bandOf(e, drag).Visible) {
    // no band was dragged out
  } else if (click && shape != kSelectWand) {
    if (!drag.combine) dropSelection(document);
  } else {
    release(e, drag, shape);
  }
  endDrag(e.context);
}

// Left half-made, the band goes: the selection that floated before was
// dropped at the press (one that was to be added to stays), and no new one
// is lifted.
void selectAreaDragEnd(ToolContext& context) {
  const bool combining = context.overlays().selectDrag.combine != 0;
  endDrag(context);
  if (!combining) dropSelection(context.document());
}

}  // namespace pm
