#include "options/OptionValues.h"

#include <QLabel>

#include "platform/Rounding.h"
#include "tools/PanelHost.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

const std::array<SelectorDefault, kSelectorCount> kSelectors = {{
    {kAirbrushTool, "Pressure:", " % ", 0, 100, 50},
    {kBrightenTool, "Pressure:", " % ", 0, 100, 50},
    {kAirbrushTool, "Size:", " pixel ", 1, 100, 10},
    {kBrightenTool, "Size:", " pixel ", 1, 100, 10},
    {kPenTool, "Brush:", " pixel ", 1, 100, 1},
    {kRectangleTool, "Bordersize:", " pixel ", 1, 100, 1},
    {kCircleTool, "Bordersize:", " pixel ", 1, 100, 1},
    {kTextTool, "Size:", " pixel ", 1, 100, 10},
    {kBlurTool, "Size:", " pixel ", 1, 100, 10},
    // How far a colour may lie from the clicked one and still be filled:
    // the largest difference of a channel. 0 fills one exact colour.
    {kFloodFillTool, "Tolerancia:", " ", 0, 255, 0},
    // The same for the magic wand of the Select Area tool, which selects
    // rather than fills, so it starts wider.
    {kSelectAreaTool, "Tolerancia:", " ", 0, 255, 32},
    {kEraserTool, "Size:", " pixel ", 1, 100, 10},
}};

}  // namespace

const std::array<SelectorDefault, kSelectorCount>& selectorDefaults() { return kSelectors; }

QString selectorCaption(int index, double value) {
  return QString::number(static_cast<long long>(roundHalfEven(value))) +
         QString::fromLatin1(kSelectors[index].unit);
}

void InitSelectors(PanelHost& main) {
  for (int i = 0; i < kSelectorCount; ++i) {
    const SelectorDefault& d = kSelectors[i];
    main.state().SelectorValue[i] = SelectorRecord{d.min, d.max, d.value};
    if (QLabel* label = main.lblSelector[i]) label->setText(selectorCaption(i, d.value));
  }
}

}  // namespace pm
