#pragma once

#include <QPoint>
#include <memory>
#include <vector>

namespace pm {

class MaskOutline;

// Rubber bands and outlines drawn over the canvas by inverting the pixels
// under them. Positions are canvas (zoomed) pixels.
struct ShapeOverlay {
  // Mask: the outline of a shaped selection, along its mask's edge, drawn
  // in the box (Left, Top, Width, Height).
  enum class Kind { Rectangle, Ellipse, Mask };
  Kind kind = Kind::Rectangle;
  bool dotted = true;
  bool Visible = false;
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;
  std::shared_ptr<const MaskOutline> mask = nullptr;  // only for Kind::Mask

  void Move(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
};

struct LineOverlay {
  bool Visible = false;
  double X1 = 0;
  double Y1 = 0;
  double X2 = 0;
  double Y2 = 0;
};

// An open path through canvas pixels, one line from each point to the next
// (the lasso while it is drawn).
struct PathOverlay {
  bool Visible = false;
  std::vector<QPoint> points;
};

}  // namespace pm
