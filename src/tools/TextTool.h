#pragma once

namespace pm {

class frmMain;

// Prints the active document's pending text into its image, line by line,
// with the top-left of the first line at the box's corner (the clicked
// pixel), then empties and hides the box. Lines end only at CR LF. Nothing
// happens without a document or with the box hidden.
void ApplyText(frmMain& main);
// Drops the active document's pending text and hides its box.
void CancelText(frmMain& main);

}  // namespace pm
