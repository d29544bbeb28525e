#pragma once

#include <optional>

#include "platform/Colour.h"

namespace pm {

class frmPaint;

// Gives a document's pen and its live text box (ink and paper) new colours,
// so a colour change shows at once in text being typed; the text box is
// touched only while the document has one. frmMain::colourActiveDocument
// does this for the active document.
void colourTextSurfaces(frmPaint& document, Colour pen, std::optional<Colour> textBackground);

}  // namespace pm
