#pragma once

#include <cstdint>

namespace pm {

class Surface;
class ToolContext;

// A number as a 16-bit coordinate or count: rounded half to even, and held at
// the ends of the range rather than wrapped, so a pointer far outside a huge
// canvas still lands beyond the image on the side it is on.
std::int16_t toInt16(double value);

// Where a canvas position (inner canvas pixels) falls on the image at a zoom:
// the exact position (u, v) and the image coordinates (X, Y) every tool
// receives. From 100 % up (u, v) is the position measured in image pixels and
// shifted back by half an image pixel, and (X, Y) is it rounded; below 100 %
// both are the first image pixel of the block the canvas pixel shows
// (platform/ZoomBlocks.h).
struct ImagePosition {
  float u;
  float v;
  std::int16_t X;
  std::int16_t Y;
};
ImagePosition imagePosition(double x, double y, double zoom);

// Gives the drawing surfaces the foreground colour as their pen and runs the
// current tool's branch. Only the canvas mouse handlers call it.
void DispatchTool(ToolContext& context, Surface& surface, std::int16_t X, std::int16_t Y,
                  double zoom, bool pressed);

}  // namespace pm
