#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace pm {

struct AppState;

// The option value holding the tip's size, and the eraser's styles on its
// option bar (AppState::EraserStyle).
inline constexpr int kEraserSizeSelector = 11;
inline constexpr int kSquareEraser = 0;
inline constexpr int kRoundEraser = 1;

// The eraser's tip: a square or a disc of `size` pixels across, centred on
// the pixel under the pointer (an even size reaches one pixel further up and
// left than down and right).
struct EraserTip {
  int size = 1;
  bool round = false;
};

// The tip the settings choose.
EraserTip eraserTip(const AppState& settings);

// The pixels the tip covers with its centre at `centre`.
QRect tipBounds(EraserTip tip, QPoint centre);

// Paints `colour` over every pixel the tip covers as its centre moves in
// whole-pixel steps from `from` to `to` (both included), clipped to the
// image. Returns the pixels painted, empty when none.
QRect eraseAlong(QImage& image, EraserTip tip, QPoint from, QPoint to, QRgb colour);

}  // namespace pm
