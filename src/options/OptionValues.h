#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace pm {

class PanelHost;

// The numeric tool options: which tool reads each one, the caption before
// its value label on that tool's option bar, the unit after the value, its
// range and the value it starts with.
struct SelectorDefault {
  int tool;
  const char* caption;
  const char* unit;
  std::int16_t min;
  std::int16_t max;
  double value;
};
inline constexpr int kSelectorCount = 12;
const std::array<SelectorDefault, kSelectorCount>& selectorDefaults();

// What a value label shows: the value rounded half to even, then the unit.
QString selectorCaption(int index, double value);

// Fills every option value with its default and writes the value labels that
// exist.
void InitSelectors(PanelHost& main);

}  // namespace pm
