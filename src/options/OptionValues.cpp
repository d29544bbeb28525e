#include "options/OptionValues.h"

#include <QCoreApplication>
#include <QLabel>

#include "platform/Rounding.h"
#include "tools/PanelHost.h"
#include "tools/ToolTable.h"

namespace pm {

namespace {

const std::array<SelectorDefault, kSelectorCount> kSelectors = {{
    {kAirbrushTool, "Pressure:", QT_TRANSLATE_NOOP("OptionBars", " % "), 0, 100, 50},
    {kBrightenTool, "Pressure:", QT_TRANSLATE_NOOP("OptionBars", " % "), 0, 100, 50},
    {kAirbrushTool, "Size:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 10},
    {kBrightenTool, "Size:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 10},
    {kPenTool, "Brush:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 1},
    {kRectangleTool, "Bordersize:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 1},
    {kCircleTool, "Bordersize:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 1},
    {kTextTool, "Size:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 10},
    {kBlurTool, "Size:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 10},
    // How far a colour may lie from the clicked one and still be filled:
    // the largest difference of a channel. 0 fills one exact colour.
    {kFloodFillTool, "Tolerancia:", " ", 0, 255, 0},
    // The same for the magic wand of the Select Area tool, which selects
    // rather than fills, so it starts wider.
    {kSelectAreaTool, "Tolerancia:", " ", 0, 255, 32},
    {kEraserTool, "Size:", QT_TRANSLATE_NOOP("OptionBars", " pixel "), 1, 100, 10},
}};

}  // namespace

const std::array<SelectorDefault, kSelectorCount>& selectorDefaults() { return kSelectors; }

QString selectorCaption(int index, double value) {
  return QString::number(static_cast<long long>(roundHalfEven(value))) +
         QCoreApplication::translate("OptionBars", kSelectors[index].unit);
}

void InitSelectors(PanelHost& main) {
  for (int i = 0; i < kSelectorCount; ++i) {
    const SelectorDefault& d = kSelectors[i];
    main.state().SelectorValue[i] = SelectorRecord{d.min, d.max, d.value};
    if (QLabel* label = main.lblSelector[i]) label->setText(selectorCaption(i, d.value));
  }
}

}  // namespace pm
