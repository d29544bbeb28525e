#pragma once

#include <QSize>

#include "image/CanvasSize.h"

namespace pm {

class frmPaint;

// The image size and canvas size commands on a document window: the image
// changes (src/image/ImageSize.h), then the canvas follows it at the zoom
// and the view repaints. False, with nothing changed, when there is no
// memory for the new image.
// The image's inner size, which the size dialogs start from.
QSize imageSize(frmPaint& document);

bool resizeImage(frmPaint& document, QSize size, bool smooth = false);
bool resizeCanvas(frmPaint& document, QSize size, Anchor anchor);

}  // namespace pm
