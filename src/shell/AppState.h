#pragma once

#include <array>
#include <cstdint>

namespace pm {

// The program-wide settings that every document shares: the current tool,
// the tool options and the selection's canvas position. One instance lives in
// the main window and is created fresh with it.
struct AppState {
  int CurrentTool = 0;
  int ShapeStyle = 0;
  int PenStyle = 0;
  int BrightenStyle = 0;
  std::array<double, 11> SelectorValue{};
  std::int16_t SelectionX = 0;
  std::int16_t SelectionY = 0;
  int ColorTarget = 0;
};

}  // namespace pm
