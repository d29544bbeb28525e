// The text tool: a click opens the box on the canvas in the chosen font,
// size and colours, at the document's zoom; nothing touches the image until
// the text is applied.

#include "document/Document.h"
#include "document/FloatingSelection.h"
#include "platform/ZoomBlocks.h"
#include "tools/AppState.h"
#include "tools/TextTool.h"
#include "tools/ToolBranches.h"
#include "tools/ToolContext.h"

namespace pm {

namespace {

constexpr int kTextSizeSelector = 7;
const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace

// The same for the press, every drag step and the release: a drag drags the
// box, which stays where the button is released. No pixel changes.
void textBranch(const ToolEvent& e) {
  Document& document = e.document;
  ToolContext& context = e.context;
  dropSelection(document);
  // The document keeps its own font while the bar names none.
  const QString chosen = context.chosenFontName();
  const QString name = chosen.isEmpty() ? document.Buffer.font.name : chosen;
  // Canvas pixels start one pixel inside the canvas's frame.
  const QPoint clicked(canvasPixelOf(e.X, e.zoom), canvasPixelOf(e.Y, e.zoom));
  context.openTextBox(clicked + QPoint(1, 1), name,
                      context.settings().SelectorValue[kTextSizeSelector].Value,
                      context.foregroundColour(), context.backgroundColour());
}

void printText(Document& document, QPoint boxCorner, QString text) {
  Surface& image = document.Buffer;
  const double z = document.ZoomPercent;
  const double x0 = imagePositionOf(boxCorner.x() - 1, z);
  image.CurrentX = x0;
  image.CurrentY = imagePositionOf(boxCorner.y() - 1, z);
  for (qsizetype end = text.indexOf(kLineBreak); end >= 0; end = text.indexOf(kLineBreak)) {
    image.Print(text.left(end));
    text = text.mid(end + kLineBreak.size());
    image.CurrentX = x0;
  }
  image.Print(text);
}

}  // namespace pm
