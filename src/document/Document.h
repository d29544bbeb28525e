#pragma once

#include <QRect>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "document/History.h"
#include "document/UndoCopy.h"
#include "platform/Overlay.h"
#include "platform/PictureTypes.h"
#include "platform/Surface.h"

namespace pm {

struct UnderRoom;

// Whoever shows a document: told which image pixels changed, so it repaints
// only what shows them.
class DocumentView {
 public:
  virtual void pixelsChanged(const QRect& imagePixels) = 0;
  // The selection's outline has moved, shown or gone; `before` is how it was.
  virtual void outlineChanged(const ShapeOverlay& before) = 0;
  // The image took another size (a state of another size was gone to).
  virtual void imageResized() {}
  // A state was recorded, gone to or dropped.
  virtual void historyChanged() {}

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
  UndoCopy Undo;
  // The floating selection's pixels, at an image position of their own
  // (Left, Top), and what the image shows at that place once it has gone.
  Surface BufferSelected{FrameKind::None};
  Surface SelectedBack{FrameKind::None};
  // While the selection is dragged, SelectedBack's pixels are a window into
  // this roomier store (src/document/FloatingSelection.cpp); a cache, not a
  // part of the document's state.
  std::shared_ptr<UnderRoom> underRoom;
  // The shape of the floating selection: one byte per pixel of
  // BufferSelected (Grayscale8, non-zero inside), or null for a rectangle,
  // which is the whole box. Only the pixels inside show on the image; those
  // outside stay what SelectedBack holds.
  QImage SelectionMask;
  // Whether the selection moved since it was lifted: only one that has not
  // can be added to or taken from.
  bool SelectionMoved = false;
  // The selection's outline in canvas pixels; it shows while a selection
  // floats, and only then.
  ShapeOverlay SelectArea;
  // The outline's corner in canvas pixels, rounded, as the last lift, move
  // or zoom left it: the Cursor tool measures a move from here.
  int SelectionX = 0;
  int SelectionY = 0;

  // Whether the image has unsaved changes: exactly when the current state
  // is not the state last saved (or opened), whatever command got it there,
  // so that stepping back to the saved state clears it (a state made again
  // with the saved one's tiles and selection, as a second Undo makes it,
  // counts as the saved one). The document keeps
  // it whenever its history moves; the close question, the caption and the
  // recovery writer read it, and nothing else writes it.
  bool Dirty = false;
  // The title (the name of a new image or the path of an opened one).
  QString Tag;
  double ZoomPercent = 100;
  // The kind of file Save writes: the one the picture was opened from or
  // last saved as, a bitmap for a new image. Other (a GIF) is never written:
  // Save asks for a name then, with PNG chosen.
  PictureType SaveType = PictureType::Bitmap;

  bool floating() const { return SelectArea.Visible; }
  // The surface a change of pixels lands on: the selection while one floats.
  Surface& target() { return floating() ? BufferSelected : Buffer; }
  const QString& path() const { return Buffer.Tag; }

  // Copies `source` into Undo before its pixels change (src/document/UndoCopy.h).
  void TakeUndoSnapshot(const Surface& source);
  // Exchanges the undo copy with the image, or with the floating selection
  // while one floats, and shows the whole image again.
  void exchangeUndo();
  // The Undo command. Where the undo copy is a copy of what it would be
  // exchanged with (the same surface, size and place, taken for the last
  // change), the two are exchanged and the exchange recorded; anywhere else
  // the document goes back to the state it was in before the last change
  // (and a second Undo comes forward again), so no pixels are ever put
  // where they did not come from.
  void undoCommand();
  bool undoCopyMatches() const;

  // The history of states (src/document/History.h). The opening state is
  // recorded when the image is ready; the one the document shows is current.
  const History& history() const { return history_; }
  void setHistoryBudget(std::shared_ptr<HistoryBudget> budget) {
    history_.setBudget(std::move(budget));
  }
  // Forgets any states and records the image as it is now as the first,
  // which counts as the state last saved unless `saved` is false (an image
  // brought back from a recovery file is on no disk yet).
  void beginHistory(const QString& name, bool saved = true);
  // After a completed change: records a state named `name` when the pixels,
  // the size or the floating selection differ from the current state's.
  // `tookUndoCopy` is false for changes that take no undo copy: the copy
  // then no longer belongs to the last change. Returns whether a state was
  // recorded.
  bool recordState(const QString& name, bool tookUndoCopy = true);
  // A change that copies at least this many tiles (16 MiB of pixels) into
  // its state has them copied on another thread: the user sees the change
  // at once, and the first look at the state's tiles, or the next write to
  // the image, waits for the copy.
  static constexpr qint64 kTilesCopiedLater = 1024;
  // Waits until the tiles of the last state recorded are copied.
  void waitForRecord() const;
  // Goes to a state: puts back the image (size included) and the floating
  // selection exactly as the state has them; the Undo command then goes
  // back to the state left. Changed unless that is the state last saved.
  bool goToState(int id);
  bool canStepBack() const { return history_.previousId() >= 0; }
  bool canStepForward() const { return history_.nextId() >= 0; }
  bool stepBack();
  bool stepForward();
  // The document was saved as its current state.
  void markSaved();
  // A file holding state `stateId` is in place (a save written while the
  // document went on changing): changed unless that state is the current one.
  void markSaved(int stateId);
  // Records a change made since the last state and not yet recorded, as
  // "Cambio"; returns whether a state was recorded.
  bool recordPending();

  // Floats a selection exactly as a state keeps it: its pixels, what lies
  // under it, its place and its outline (scaled to the present zoom).
  void putFloating(const FloatingState& selection);

  // Gives the image a new inner size; new area takes the back colour.
  // Returns false when the pixels could not be allocated.
  bool resizeImage(int width, int height);

  // Composes the changed part (image pixels) of the floating selection, if
  // any, into `surface` at its whole-pixel origin, and tells the view.
  void RefreshView(Surface& surface, const QRect& changed);
  void RefreshView(Surface& surface) { RefreshView(surface, surface.image().rect()); }

  // Gives the selection's outline a rectangle (canvas pixels) and shows it,
  // or hides it, and tells the view. The outline follows SelectionMask's
  // edge where the selection has one; hiding it forgets the mask, so the
  // next selection starts as a rectangle.
  void showOutline(const QRectF& canvasRect);
  void hideOutline();

  // The view told of changed pixels; none while the document is shown
  // nowhere (a document built on its own in a test or a benchmark).
  void setView(DocumentView* view) { view_ = view; }

 private:
  // The image as tiles: the record of the image with the tiles changed since
  // copied in, so that every tile not changed is shared.
  TileGrid captureImage();
  // The same for a large change, its tiles copied on another thread, and
  // whether the image differs from `current`, the current state's image;
  // nothing (and nothing done) for any other change.
  struct LaterCapture {
    TileGrid image;
    bool changed;
  };
  std::optional<LaterCapture> captureImageLater(const TileGrid& current);
  // Adds the tiles written without a word (the image's cache key is not
  // `key`) to those changed since the last capture.
  void listChangedTiles(qint64 key);
  void forgetChangedTiles();
  void markChanged(const QRect& imagePixels);
  bool restoreState(const HistoryState& state);
  FloatingState floatingState() const;
  bool selectionDiffers(const HistoryState& state, bool imageChanged) const;
  void historyMoved();

  DocumentView* view_ = nullptr;
  History history_;
  // What the image was at the last capture, and the tiles changed since
  // (reported through RefreshView), each listed once.
  TileGrid imageRecord_;
  std::vector<int> changedTiles_;
  std::vector<unsigned char> tileChanged_;
  // The image's cache key after the last change reported or captured: any
  // other key means pixels were written that nobody reported.
  qint64 knownKey_ = 0;
  // One count for every state recorded or gone to; the undo copy notes the
  // count when taken.
  qint64 epoch_ = 0;
  // The state the document was in before the current one became current.
  int cameFrom_ = -1;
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
