#pragma once

#include <optional>

#include "platform/Colour.h"

namespace pm {

class frmMain;
class frmPaint;

// Gives the active document's pen and its live text box new colours, so a
// colour change shows at once in text being typed. Nothing happens when no
// document is open; the text box is touched only while the document has one.
void colourActiveDocument(frmMain& main, Colour pen, std::optional<Colour> textBackground);
// The same for one document: its pen, and its text box's ink and paper.
void colourTextSurfaces(frmPaint& document, Colour pen, std::optional<Colour> textBackground);

}  // namespace pm
