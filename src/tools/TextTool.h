#pragma once

#include <QPoint>
#include <QString>

namespace pm {

class Document;

// Prints pending text into the document's image, line by line, with the
// top-left of the first line at the box's corner (canvas widget pixels, the
// clicked pixel), in the image's font and colour. Lines end only at CR LF.
// The caller refreshes the view.
void printText(Document& document, QPoint boxCorner, QString text);

}  // namespace pm
