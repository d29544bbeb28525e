#pragma once

namespace pm {

class frmMain;

// The style settings the drawing tools read, each chosen with a row of style
// buttons on an option bar: ShapeStyle (rectangle and circle rows: 0 border
// only, 1 border and fill, 2 fill only), PenStyle (0 freehand, 1 straight
// line), BrightenStyle (0 brighten, 1 darken). `button` is the index of the
// button pressed, which is the value it stands for: the old value's button
// goes flat, the new one's sunken. The circle row shares ShapeStyle with the
// rectangle row; its old button flattens at its hover timer's next tick.
void SetShapeStyle(frmMain& main, int button);
void SetPenStyle(frmMain& main, int button);
void SetBrightenStyle(frmMain& main, int button);

}  // namespace pm
