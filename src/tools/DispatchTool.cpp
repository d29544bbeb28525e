#include "tools/DispatchTool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "document/Document.h"
#include "platform/Rounding.h"
#include "platform/ZoomBlocks.h"
#include "tools/AppState.h"
#include "tools/ToolContext.h"
#include "tools/ToolTable.h"

namespace pm {

std::int16_t toInt16(double value) {
  constexpr double lo = std::numeric_limits<std::int16_t>::min();
  constexpr double hi = std::numeric_limits<std::int16_t>::max();
  if (!(value == value)) return 0;  // NaN
  return static_cast<std::int16_t>(std::clamp(roundHalfEven(value), lo, hi));
}

namespace {

// Below 100 % a canvas pixel shows a block of image pixels and reaches the
// first of them, whole: the pointer cannot tell the pixels of a block apart.
// A position far off the canvas is held far enough off to land past the
// image's edge on its side.
std::int16_t firstPixelUnder(double canvas, int num, int den) {
  constexpr double kFarOff = 1 << 20;
  if (!(canvas == canvas)) return 0;  // NaN
  const int c = static_cast<int>(std::floor(std::clamp(canvas, -kFarOff, kFarOff)));
  return toInt16(firstPixelOfBlock(c, num, den));
}

}  // namespace

ImagePosition imagePosition(double x, double y, double zoom) {
  int num = 0, den = 0;
  if (zoomFraction(zoom, num, den)) {
    const std::int16_t X = firstPixelUnder(x, num, den), Y = firstPixelUnder(y, num, den);
    return {static_cast<float>(X), static_cast<float>(Y), X, Y};
  }
  // Computed in double and kept in single precision, as the tools expect.
  const auto u = static_cast<float>((x - zoom / 200) * 100 / zoom);
  const auto v = static_cast<float>((y - zoom / 200) * 100 / zoom);
  return {u, v, toInt16(u), toInt16(v)};
}

void DispatchTool(ToolContext& context, Surface& surface, std::int16_t X, std::int16_t Y,
                  double zoom, bool pressed) {
  Document& document = context.document();
  const Colour pen = context.foregroundColour();
  surface.ForeColor = pen;
  document.BufferSelected.ForeColor = pen;
  const int tool = context.settings().CurrentTool;
  if (tool < 0 || tool >= kToolCount) return;
  if (const ToolBranch branch = toolTable()[tool].branch)
    branch(ToolEvent{context, document, surface, X, Y, zoom, pressed});
}

}  // namespace pm
