/*
 * Turns size keys into changes of a tool's pixel option. sizeKeySteps gives a signed step count,
 * stepToolSize finds the current tool's selector, and stepSelector stores the new value before it
 * refreshes whatever shows it.
 */
#include "options/SizeKeys.h"

#include <QLabel>
#include <QString>
#include <algorithm>

#include "options/OptionValues.h"
#include "options/frmSelector.h"
#include "platform/Rounding.h"
#include "tools/PanelHost.h"
#include "tools/ToolTable.h"

namespace pm {

int sizeSelectorOf(int tool) {
  const auto& selectors = selectorDefaults();
  // Compares the untranslated unit, so the interface language does not matter. The airbrush's
  // first selector is in percent and is passed over for its size, index 2.
  for (int i = 0; i < kSelectorCount; ++i)
    if (selectors[i].tool == tool && QString::fromLatin1(selectors[i].unit).trimmed() == "pixel")
      return i;
  return -1;
}

int sizeKeySteps(int key, Qt::KeyboardModifiers modifiers) {
  const int step = modifiers.testFlag(Qt::ShiftModifier) ? kShiftSizeSteps : 1;
  switch (key) {
    case kSmallerSizeKey:
      return -step;
    case kLargerSizeKey:
      return step;
    case Qt::Key_BraceLeft:
      return -kShiftSizeSteps;
    case Qt::Key_BraceRight:
      return kShiftSizeSteps;
    default:
      return 0;
  }
}

void stepSelector(PanelHost& main, frmSelector* selector, int index, int steps) {
  SelectorRecord& record = main.state().SelectorValue[index];
  // Rounds before stepping: 9.6 counts as 10 and one step up gives 11. At 100, ten more stay at
  // 100.
  const double value =
      std::clamp<double>(roundHalfEven(record.Value) + steps, record.Min, record.Max);
  record.Value = value;
  if (QLabel* label = main.lblSelector[index]) label->setText(selectorCaption(index, value));
  if (selector && selector->isVisible() && selector->selectorIndex() == index)
    selector->placeThumbFor(record);
  if (index == sizeSelectorOf(kTextTool)) main.setTextSize(value);
}

bool stepToolSize(PanelHost& main, frmSelector* selector, int steps) {
  const int i = sizeSelectorOf(main.state().CurrentTool);
  if (i < 0) return false;
  stepSelector(main, selector, i, steps);
  return true;
}

}  // namespace pm
