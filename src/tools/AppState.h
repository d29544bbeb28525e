#pragma once

#include <array>
#include <cstdint>

namespace pm {

// One numeric tool option: its range and its current value, kept unrounded.
struct SelectorRecord {
  std::int16_t Min = 0;
  std::int16_t Max = 0;
  double Value = 0;
};

// The program-wide settings that every document shares: the current tool and
// the tool options. One instance lives in the main window and is created
// fresh with it.
// The shapes the Select Area tool selects, chosen on its option bar.
enum SelectShape { kSelectRectangle = 0, kSelectEllipse, kSelectLasso, kSelectWand };
inline constexpr int kSelectShapes = 4;
// The magic wand's "Tolerancia", a numeric option of its own.
inline constexpr int kWandToleranceSelector = 10;

struct AppState {
  int CurrentTool = 0;
  int ShapeStyle = 0;
  int PenStyle = 0;
  int BrightenStyle = 0;
  int SelectShape = kSelectRectangle;
  int EraserStyle = 0;  // 0 square tip, 1 round (src/tools/EraserTip.h)
  std::array<SelectorRecord, 12> SelectorValue{};
  // Entry i is set while button i of its row shows the current choice; the
  // hover feedback leaves such a button alone.
  std::array<bool, 21> ToolPressed{};
  std::array<bool, 21> ShapeStylePressed{};
  std::array<bool, 21> PenStylePressed{};
  std::array<bool, 21> BrightenStylePressed{};
  std::array<bool, 21> SelectShapePressed{};
  std::array<bool, 21> EraserStylePressed{};
  // Canvas pixels: a zoomed canvas is far wider than 16 bits reach.
  int ColorTarget = 0;
  // Ver > "Cuadrícula": every document's canvas shows the pixel grid from
  // 400 % up (src/platform/PixelGrid.h).
  bool PixelGrid = false;
};

}  // namespace pm
