// The style settings and the looks of their button rows.

#include "options/StyleSetters.h"

#include <array>
#include <initializer_list>
#include <span>

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "shell/frmMain.h"

namespace pm {

namespace {

using Row = std::span<HandDrawnButton* const>;

void setLook(Row row, int index, ButtonLook look) {
  if (index >= 0 && index < static_cast<int>(row.size()) && row[index]) row[index]->setLook(look);
}

// The old value's button goes flat, the pressed flag moves to the new value
// and its button (on every row that shows this setting) goes sunken.
// `flattened` is the one row whose old button is flattened at once; any other
// row's old button flattens at its hover timer's next tick, when the timer
// sees its flag cleared.
void choose(int& style, std::array<bool, 21>& pressed, int button, int rowSize, Row flattened,
            std::initializer_list<Row> sunken) {
  if (button < 0 || button >= rowSize) return;
  setLook(flattened, style, ButtonLook::Flat);
  if (style >= 0 && style < static_cast<int>(pressed.size())) pressed[style] = false;
  pressed[button] = true;
  style = button;
  for (const auto& row : sunken) setLook(row, button, ButtonLook::Sunken);
}

}  // namespace

// Before InitInterface there are no rows: only the settings change.
void SetShapeStyle(frmMain& main, int button) {
  AppState& s = main.state();
  frmControls* c = main.controls();
  const Row rectangles = c ? Row(c->Cmd) : Row(), circles = c ? Row(c->Cmd2) : Row();
  choose(s.ShapeStyle, s.ShapeStylePressed, button, 3, rectangles, {rectangles, circles});
}

void SetPenStyle(frmMain& main, int button) {
  AppState& s = main.state();
  const Row row = main.controls() ? Row(main.controls()->Cmd3) : Row();
  choose(s.PenStyle, s.PenStylePressed, button, 2, row, {row});
}

void SetBrightenStyle(frmMain& main, int button) {
  AppState& s = main.state();
  const Row row = main.controls() ? Row(main.controls()->Cmd4) : Row();
  choose(s.BrightenStyle, s.BrightenStylePressed, button, 2, row, {row});
}

}  // namespace pm
