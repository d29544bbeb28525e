#pragma once

namespace pm {

class frmPaint;

// Prints the document's pending text into the image (printText,
// src/tools/TextTool.h) and empties and hides the box; nothing happens with
// the box hidden. Its font, style and size, and dropping the text, are in
// src/shell/view/TextSurfaces.h.
void applyPendingText(frmPaint& document);

}  // namespace pm
