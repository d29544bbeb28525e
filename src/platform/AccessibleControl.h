#pragma once

#include <QAccessible>
#include <QString>

#include "platform/Colour.h"

class QLabel;
class QWidget;

namespace pm {

// What assistive technologies learn of the program's hand-drawn controls
// (tool buttons, colour chips and bars, option buttons): plain widgets that
// paint themselves, which Qt would otherwise report as nameless panes. A
// control is given a role and a name once; one that holds a value (a colour,
// a bar's level, a chosen style) is told each time the value changes, and
// assistive technologies hear of the change. A control with no name of its
// own is named by its tooltip. The first description makes Qt ask this file
// for the described controls.

void describeControl(QWidget& control, QAccessible::Role role, const QString& name = {});
// A control whose value is a colour it shows (a chip, a swatch); the value
// follows each later colour given through colourChanged.
void describeColourControl(QWidget& control, QAccessible::Role role, const QString& name,
                           Colour colour);
void colourChanged(QWidget& control, Colour colour);
// A colour as a control's value: "Rojo 255, Verde 128, Azul 0".
QString colourValueText(Colour colour);
// A control whose value is what `label` shows (a drop-down beside the box
// with its value).
void readValueFrom(QWidget& control, const QLabel& label);
// Whether the control is the chosen one of its row (the current tool, the
// chosen style).
void setControlChecked(QWidget& control, bool checked);
// Whether the control was described as one that can be the chosen one.
bool isCheckableControl(const QWidget& control);

}  // namespace pm
