#pragma once

#include <QImage>
#include <QString>

#include "platform/Colour.h"

namespace pm {

enum class FrameKind { None, Flat, ThreeD };
enum class DrawMode { Normal, Invert };
enum class FillStyle { Solid = 0, Transparent = 1 };
enum class LineKind { Line, Box, FilledBox };

struct SurfaceFont {
  QString name = QStringLiteral("Sans Serif");
  double size = 8.25;  // points
  bool bold = false;
  bool italic = false;
};

// Points are 1/72 inch at 96 pixels an inch, whatever the screen's DPI: the
// pixel height of a font of that many points, never below one pixel.
int fontPixelSize(double points);

// A picture box as the program's logic sees it: a pixel store of the inner
// size plus the drawing state, with no widget. Coordinates for drawing are
// inner pixels; Left/Top/Width/Height are the outer geometry, frame included,
// so a W x H image lives in a flat-framed surface of outer size (W+2) x (H+2).
class Surface {
 public:
  explicit Surface(FrameKind frame = FrameKind::None, int innerWidth = 1, int innerHeight = 1,
                   Colour back = kWhite);

  // Geometry. The outer size is kept as given (real numbers); the pixel store
  // follows it as the rounded outer size minus the frame, never below zero.
  double Left = 0;
  double Top = 0;
  double Width() const { return width_; }
  double Height() const { return height_; }
  void setOuterSize(double width, double height);
  void Move(double left, double top, double width, double height);
  void setInnerSize(int width, int height);
  int ScaleWidth() const { return image_.width(); }
  int ScaleHeight() const { return image_.height(); }
  FrameKind frame() const { return frame_; }
  int frameExtra() const;  // what the frame adds to each outer size

  QImage& image() { return image_; }
  const QImage& image() const { return image_; }

  // Drawing state.
  Colour ForeColor = kBlack;
  int DrawWidth = 1;
  DrawMode drawMode = DrawMode::Normal;
  Colour FillColor = kBlack;
  FillStyle fillStyle = FillStyle::Transparent;
  double CurrentX = 0;
  double CurrentY = 0;
  SurfaceFont font;
  QString Tag;
  bool Visible = true;

  Colour BackColor() const { return backColor_; }
  // Setting the back colour clears the whole surface to it.
  void setBackColor(Colour c);
  void Cls();
  // Loads a picture: the pixel store takes the picture's size (the outer size
  // follows, frame included) and its pixels.
  void setPicture(const QImage& picture);

  // A dot of the pen width at (x, y) in the pen colour (or the given colour);
  // the current point moves there.
  void PSet(double x, double y);
  void PSet(double x, double y, Colour c);
  // Line from the current point, or between two points; Box draws the outline
  // with the pen centred on the edges (inside it the fill colour, when the
  // fill style is solid), FilledBox fills it. The current point moves to the
  // end.
  void LineTo(double x2, double y2, LineKind kind = LineKind::Line);
  void Line(double x1, double y1, double x2, double y2, LineKind kind = LineKind::Line);
  void Line(double x1, double y1, double x2, double y2, Colour c,
            LineKind kind = LineKind::Line);
  // Pixel colour, or -1 outside the surface.
  Colour Point(double x, double y) const;
  // A line of text at the current point in the surface's font and pen colour,
  // drawn transparently; then the current point goes to x 0, one line lower.
  void Print(const QString& text);

 private:
  FrameKind frame_;
  double width_ = 0;
  double height_ = 0;
  Colour backColor_ = kWhite;
  QImage image_;
};

}  // namespace pm
