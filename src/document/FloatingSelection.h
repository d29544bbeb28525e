#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>

#include "platform/Colour.h"

namespace pm {

class Document;

// The floating selection of a document: `BufferSelected` holds its pixels at
// an image position of its own (Left, Top, real numbers), `SelectedBack`
// holds what the image shows at that place once the selection has gone, and
// the outline `SelectArea` (canvas pixels) says whether a selection floats.
//
// The selection meets the image at one whole-pixel origin, the rounded
// position (halves to even), and always there: composing it into Buffer,
// painting into it, saving and restoring what lies under it. Rounding each
// pixel's offset on its own would stripe brushes and shift shapes by a pixel
// whenever the position is a half.

// The whole-pixel origin of the selection on the image.
QPoint selectionOrigin(const Document& document);
// The image pixels the selection covers at its origin (it may reach outside
// the image).
QRect selectionRect(const Document& document);

// Whether an outline rectangle (canvas pixels) holds at least one whole image
// pixel each way at the document's zoom; a thinner one is a click.
bool outlineHoldsPixels(const Document& document, const QRectF& outline);
// The whole image pixels an outline rectangle (canvas pixels) rounds to.
QRect outlinePixels(const Document& document, const QRectF& outline);

// Lifts the pixels under the outline rectangle (canvas pixels) into a new
// floating selection. The selection takes the whole image pixels the
// rectangle rounds to, and the outline shows exactly those (a band's corner
// may lie between pixels; the outline then hugs the pixels lifted, so it
// stays around them at every zoom and a later move starts from where they
// really are). The selection's current point is Buffer's current point,
// relative to it; what lies under it is recorded as `background`,
// so moving it away leaves that colour; SelectionX/Y become the outline's
// corner. The image looks as before, so only the outline is repainted. An
// outline that holds no whole pixel lifts nothing, hides the outline and
// returns false.
bool liftSelection(Document& document, const QRectF& outline, Colour background);
// The same for a selection of any shape: the image pixels `lifted` (which
// may reach outside the image) and the mask of the pixels in it that are
// taken (Grayscale8 of the same size, non-zero inside; null for all of
// them). Only the pixels inside leave the background colour behind.
bool liftShapedSelection(Document& document, const QRect& lifted, const QImage& mask,
                         Colour background);

// Writes the floating selection onto `target` (the image's pixels) within
// `placed` (image pixels): inside the mask its own pixels, outside it what
// lies under it, so a selection that moved leaves nothing of its old place.
void composeShapedSelection(const Document& document, QImage& target, const QRect& placed);

// What the clipboard gets of the selection: its box, the pixels outside its
// shape in the background colour.
QImage selectionBitmap(const Document& document, Colour background);

// Puts back what lies under the selection (SelectedBack onto Buffer at the
// origin) and returns the image area that changed (clipped to the image).
QRect restoreUnderSelection(Document& document);
// Records what Buffer shows under the selection at its origin in SelectedBack.
void saveUnderSelection(Document& document);
// Moves the selection and its record of what lies under it to an image
// position; no pixels are copied.
void placeSelection(Document& document, double left, double top);

// The three steps above in one pass, as a move needs them: puts back what
// the selection uncovers, moves it to an image position and records what it
// now covers. Where the old and new places overlap, the record moves along
// instead of being put back and read again. Returns the image area that
// changed (clipped to the image), for RefreshView to compose and show; a
// move that keeps the whole-pixel origin changes nothing and returns an
// empty area.
QRect moveSelection(Document& document, double left, double top);

// Hides the outline: the image keeps the selection's pixels where they are.
void dropSelection(Document& document);

}  // namespace pm
