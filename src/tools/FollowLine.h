#pragma once

namespace pm {

class frmPaint;

// The inverting rubber-band line the straight-line pen and the gradient show
// while dragging. Positions are canvas pixels; each call repaints only where
// the band was and where it is.
void showFollowLine(frmPaint& document, double x1, double y1, double x2, double y2);
void hideFollowLine(frmPaint& document);

}  // namespace pm
