#pragma once

namespace pm {

// Rubber bands and outlines drawn over the canvas by inverting the pixels
// under them. Positions are canvas (zoomed) pixels.
struct ShapeOverlay {
  enum class Kind { Rectangle, Ellipse };
  Kind kind = Kind::Rectangle;
  bool dotted = true;
  bool Visible = false;
  double Left = 0;
  double Top = 0;
  double Width = 0;
  double Height = 0;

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

}  // namespace pm
