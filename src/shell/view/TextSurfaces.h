#pragma once

#include <QString>

class QFont;
class QLabel;
class QWidget;

namespace pm {

class frmPaint;

// The text settings of one document live on three surfaces: the image's own
// font (Buffer.font: name, size in points, bold, italic), the box the user
// types into and the hidden label that measures the box. The image font is
// the record; the box and the label show it at the document's zoom. The box
// and the label are found by object name, so a document whose text tool has
// not made them yet only changes its image font.
inline constexpr char kTextBoxName[] = "TextInput";
inline constexpr char kTextMeasureName[] = "lblTextSize";

QWidget* textBox(frmPaint& document);
QLabel* textMeasure(frmPaint& document);

// Points are 1/72 inch at 96 pixels an inch, whatever the screen's DPI: the
// image text's pixel height for a size in points, never below one pixel.
int textPixelSize(double points);
// The font of the box and the measuring label: the image font at the zoom.
QFont zoomedTextFont(const frmPaint& document);

// Each setter changes the image font, re-fonts the box and the label and
// gives the box the label's size.
void setTextFontName(frmPaint& document, const QString& name);
void setTextSize(frmPaint& document, double points);
void setTextStyle(frmPaint& document, bool bold, bool italic);
// Re-fonts the box and the label from the image font at the current zoom.
void refontTextSurfaces(frmPaint& document);
// The label sizes itself to its caption and the box takes that size.
void fitTextBox(frmPaint& document);
// The label's caption becomes the box's text and an "M", and the box takes
// the label's size: room for the next character on the line being typed, and
// for one line more as soon as the text ends in a line break.
void measureTextBox(frmPaint& document);
// Drops the pending text: the box is emptied and hidden, the label reads "M";
// the keyboard, if the box had it, goes to the canvas.
void discardText(frmPaint& document);

}  // namespace pm
