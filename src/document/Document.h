#pragma once

#include <QRect>
#include <QRectF>
#include <QString>

#include "platform/Overlay.h"
#include "platform/PictureTypes.h"
#include "platform/Surface.h"

namespace pm {

// Whoever shows a document: told which image pixels changed, so it repaints
// only what shows them.
class DocumentView {
 public:
  virtual void pixelsChanged(const QRect& imagePixels) = 0;
  // The selection's outline has moved, shown or gone; `before` is how it was.
  virtual void outlineChanged(const ShapeOverlay& before) = 0;

 protected:
  ~DocumentView() = default;
};

// One open image, everything it is and nothing of how it is shown: the
// surfaces, the floating selection, whether it has unsaved changes, its
// title and file path, its zoom. One object holds the whole state, so that
// recording a document and putting it back later touches this class alone;
// no widget and no main window are needed to build or change one.
class Document {
 public:
  static constexpr int kMinZoom = 100;
  static constexpr int kMaxZoom = 1000;

  Document() = default;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // The image, in a flat-framed surface: a W x H image has the outer size
  // (W + 2) x (H + 2). Its Tag is the file path ("" for a new image).
  Surface Buffer{FrameKind::Flat};
  // The one level of undo: a copy of the surface a change was about to touch.
  Surface Undo{FrameKind::Flat};
  // The floating selection's pixels, at an image position of their own
  // (Left, Top), and what the image shows at that place once it has gone.
  Surface BufferSelected{FrameKind::None};
  Surface SelectedBack{FrameKind::None};
  // The selection's outline in canvas pixels; it shows while a selection
  // floats, and only then.
  ShapeOverlay SelectArea;
  // The outline's corner in canvas pixels, rounded, as the last lift, move
  // or zoom left it: the Cursor tool measures a move from here.
  int SelectionX = 0;
  int SelectionY = 0;

  bool Dirty = false;
  // The title (the name of a new image or the path of an opened one).
  QString Tag;
  double ZoomPercent = 100;
  // The type Save writes: the one last chosen in the save dialog, a bitmap
  // until then (whatever type the picture was opened from).
  PictureType SaveType = PictureType::Bitmap;

  bool floating() const { return SelectArea.Visible; }
  // The surface a change of pixels lands on: the selection while one floats.
  Surface& target() { return floating() ? BufferSelected : Buffer; }
  const QString& path() const { return Buffer.Tag; }

  // Copies `source` into Undo before its pixels change (src/document/UndoCopy.h).
  void TakeUndoSnapshot(const Surface& source);
  // The Undo command: exchanges the undo copy with the image, or with the
  // floating selection while one floats, and shows the whole image again.
  void exchangeUndo();

  // Gives the image a new inner size; new area takes the back colour.
  // Returns false when the pixels could not be allocated.
  bool resizeImage(int width, int height);

  // Composes the changed part (image pixels) of the floating selection, if
  // any, into `surface` at its whole-pixel origin, and tells the view.
  void RefreshView(Surface& surface, const QRect& changed);
  void RefreshView(Surface& surface) { RefreshView(surface, surface.image().rect()); }

  // Gives the selection's outline a rectangle (canvas pixels) and shows it,
  // or hides it, and tells the view.
  void showOutline(const QRectF& canvasRect);
  void hideOutline();

  // The view told of changed pixels; none while the document is shown
  // nowhere (a document built on its own in a test or a benchmark).
  void setView(DocumentView* view) { view_ = view; }

 private:
  DocumentView* view_ = nullptr;
};

// After a change of pixels: writes the changed part of the floating
// selection (if any) into the surface and has the view repaint what shows
// that part. Tools pass what they touched, so a stroke never costs a pass
// over the whole image or the whole view. (x, y, zoom) are the pointer and
// the zoom, kept for the callers that have them at hand.
void RefreshView(Document& document, Surface& surface, int x, int y, double zoom,
                 const QRect& changed);
// The same for the whole image, for commands that change all of it.
void RefreshView(Document& document, Surface& surface, int x, int y, double zoom);

}  // namespace pm
