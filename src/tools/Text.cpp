// The text tool: a click opens the box on the canvas in the chosen font,
// size and colours, at the document's zoom; nothing touches the image until
// the text is applied.

#include "color/DocumentColours.h"
#include "options/frmControls.h"
#include "selection/FloatingSelection.h"
#include "shell/TextBox.h"
#include "shell/TextSurfaces.h"
#include "shell/frmMain.h"
#include "shell/frmPaint.h"
#include "tools/TextTool.h"
#include "tools/ToolBranches.h"

namespace pm {

namespace {

constexpr int kTextSizeSelector = 7;
const QString kLineBreak = QStringLiteral("\r\n");

// The font the bar names; the document keeps its own while the bar names
// none (no controls, or an empty label).
QString chosenFontName(frmMain& main, const frmPaint& document) {
  const QString name = main.controls() ? main.controls()->chosenFontName() : QString();
  return name.isEmpty() ? document.Buffer.font.name : name;
}

}  // namespace

// The same for the press, every drag step and the release: a drag drags the
// box, which stays where the button is released. No pixel changes.
void textBranch(const ToolEvent& e) {
  frmPaint& document = e.document;
  frmMain& main = document.main();
  dropSelection(document);
  setTextFontName(document, chosenFontName(main, document));
  setTextSize(document, main.state().SelectorValue[kTextSizeSelector].Value);
  colourTextSurfaces(document, main.foregroundColour(), main.backgroundColour());
  measureTextBox(document);
  // Canvas pixels start one pixel inside the canvas's frame.
  const int k = static_cast<int>(e.zoom / 100);
  TextBox* box = document.TextInput;
  box->move(1 + k * e.X, 1 + k * e.Y);
  box->show();
  box->setFocus();
}

void ApplyText(frmMain& main) {
  frmPaint* document = main.activeDocument();
  if (!document || document->TextInput->isHidden()) return;
  Surface& image = document->Buffer;
  const double z = document->GetZoomFactor();
  const double x0 = 100 / z * (document->TextInput->x() - 1);
  image.CurrentX = x0;
  image.CurrentY = 100 / z * (document->TextInput->y() - 1);
  QString s = document->TextInput->text();
  for (qsizetype end = s.indexOf(kLineBreak); end >= 0; end = s.indexOf(kLineBreak)) {
    image.Print(s.left(end));
    s = s.mid(end + kLineBreak.size());
    image.CurrentX = x0;
  }
  image.Print(s);
  discardText(*document);
  RefreshView(*document, image, 0, 0, z);
}

void CancelText(frmMain& main) {
  if (frmPaint* document = main.activeDocument()) discardText(*document);
}

}  // namespace pm
