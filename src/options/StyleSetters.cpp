// The style settings and the looks of their button rows.

#include "options/StyleSetters.h"

#include <QWidget>
#include <array>
#include <initializer_list>
#include <span>

#include "options/HandDrawnButton.h"
#include "options/frmControls.h"
#include "tools/AppState.h"
#include "tools/PanelHost.h"

namespace pm {

namespace {

using Row = std::span<HandDrawnButton* const>;

HandDrawnButton* buttonAt(Row row, int index) {
  return index >= 0 && index < static_cast<int>(row.size()) ? row[index] : nullptr;
}

// The pressed flag moves to the new value; its button, on every row that
// shows this setting, goes sunken, and the old value's button takes its
// hover look (flat, as the pointer is on the new one).
void choose(int& style, std::array<bool, 21>& pressed, int button, int rowSize,
            std::initializer_list<Row> rows) {
  if (button < 0 || button >= rowSize) return;
  const int old = style;
  if (old >= 0 && old < static_cast<int>(pressed.size())) pressed[old] = false;
  pressed[button] = true;
  style = button;
  for (const Row& row : rows) {
    if (HandDrawnButton* now = buttonAt(row, button)) now->setLook(ButtonLook::Sunken);
    if (HandDrawnButton* before = buttonAt(row, old); before && old != button) before->showHover();
  }
}

}  // namespace

void SetShapeStyle(AppState& s, frmControls* c, int button) {
  const Row rectangles = c ? Row(c->Cmd) : Row(), circles = c ? Row(c->Cmd2) : Row();
  choose(s.ShapeStyle, s.ShapeStylePressed, button, 3, {rectangles, circles});
}

void SetPenStyle(AppState& s, frmControls* c, int button) {
  const Row row = c ? Row(c->Cmd3) : Row();
  choose(s.PenStyle, s.PenStylePressed, button, 2, {row});
}

void SetBrightenStyle(AppState& s, frmControls* c, int button) {
  const Row row = c ? Row(c->Cmd4) : Row();
  choose(s.BrightenStyle, s.BrightenStylePressed, button, 2, {row});
}

void SetSelectShape(AppState& s, frmControls* c, int button) {
  const Row row = c ? Row(c->Cmd5) : Row();
  choose(s.SelectShape, s.SelectShapePressed, button, kSelectShapes, {row});
  if (c)
    for (QWidget* w : c->WandOptions) w->setVisible(s.SelectShape == kSelectWand);
}

void SetEraserStyle(AppState& s, frmControls* c, int button) {
  const Row row = c ? Row(c->Cmd6) : Row();
  choose(s.EraserStyle, s.EraserStylePressed, button, 2, {row});
}

}  // namespace pm
