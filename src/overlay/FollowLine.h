#pragma once

namespace pm {

class OverlayCanvas;
struct LineOverlay;

// The inverting rubber-band line the straight-line pen and the gradient show
// while dragging. Positions are canvas pixels; each call repaints only where
// the band was and where it is.
void showFollowLine(OverlayCanvas& canvas, LineOverlay& band, double x1, double y1, double x2,
                    double y2);
void hideFollowLine(OverlayCanvas& canvas, LineOverlay& band);

}  // namespace pm
