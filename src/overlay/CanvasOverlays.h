#pragma once

#include <QRect>
#include <QRegion>

#include "platform/Overlay.h"

namespace pm {

// The canvas the overlays are drawn over, as they need it: its size and a
// way to have part of it repainted. Positions are widget pixels, the
// one-pixel frame included.
class OverlayCanvas {
 public:
  // The canvas widget's rectangle, frame included.
  virtual QRect widgetRect() const = 0;
  // Inner size in canvas pixels (outer size minus the frame).
  virtual int innerWidth() const = 0;
  virtual int innerHeight() const = 0;
  virtual void repaintCanvas(const QRegion& widgetPixels) = 0;

 protected:
  ~OverlayCanvas() = default;
};

// The bands and lines the tools show on a document's canvas while they drag
// (the selection's outline belongs to the document itself). Canvas pixels.
struct CanvasOverlays {
  ShapeOverlay CropArea;
  ShapeOverlay DrawBox{ShapeOverlay::Kind::Rectangle, false};
  ShapeOverlay DrawCircle{ShapeOverlay::Kind::Ellipse, false};
  LineOverlay FollowLine;
  // A Select Area drag that adds to or takes from the selection shows its
  // band here, leaving the selection's outline as it is; the lasso shows
  // its path.
  ShapeOverlay SelectBand;
  PathOverlay Lasso;
  // The Select Area drag under way: how it began (the press's keys decide
  // whether it adds, takes away or starts afresh) and the lasso's path in
  // image pixels.
  struct SelectDrag {
    bool active = false;
    int combine = 0;  // 0 afresh, 1 adds, -1 takes away
    std::vector<QPoint> path;
  } selectDrag;
};

}  // namespace pm
