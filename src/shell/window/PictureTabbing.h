#pragma once

class QWidget;

namespace pm {

// Tab leaves a picture's window for the panels: Tab to `next` (the tool
// column), Shift+Tab to `previous` (the swatches). Left to themselves, the
// window and its canvas would hand the focus to no widget at all, and the
// keyboard could not reach the panels again. The text box keeps Tab as text.
void tabOutOfPicture(QWidget& frame, QWidget& canvas, QWidget& next, QWidget& previous);

}  // namespace pm
