#pragma once

namespace pm {

struct AppState;
class frmControls;

// The style settings the drawing tools read, each chosen with a row of style
// buttons on an option bar: ShapeStyle (rectangle and circle rows: 0 border
// only, 1 border and fill, 2 fill only), PenStyle (0 freehand, 1 straight
// line), BrightenStyle (0 brighten, 1 darken), EraserStyle (0 square tip, 1
// round). `button` is the index of the
// button pressed, which is the value it stands for: the old value's button
// goes flat, the new one's sunken. The circle row shares ShapeStyle with the
// rectangle row; its old button flattens at its hover timer's next tick.
// `controls` is null before the option bars exist: only the settings change.
void SetShapeStyle(AppState& settings, frmControls* controls, int button);
void SetPenStyle(AppState& settings, frmControls* controls, int button);
void SetBrightenStyle(AppState& settings, frmControls* controls, int button);
// Select Area's shape (SelectShape); the wand's tolerance shows on the bar
// only while the wand is chosen.
void SetSelectShape(AppState& settings, frmControls* controls, int button);
void SetEraserStyle(AppState& settings, frmControls* controls, int button);

}  // namespace pm
