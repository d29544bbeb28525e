#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

#include "document/Tiles.h"
#include "platform/Surface.h"

namespace pm {

// One level of undo: before pixels change, the surface about to change is
// copied into the document's Undo surface; the Undo command exchanges the
// two, so a second Undo brings the change back.

// Undo takes the inner size of the source and a copy of all its pixels. A
// frameless source (the floating selection) therefore keeps its last columns
// and rows too, though Undo itself has a frame.
void TakeUndoSnapshot(Surface& undo, const Surface& source);

// Swaps the pixels of the area the two surfaces have in common, from their
// top-left corners. Where the target is larger, its pixels outside the undo
// copy stay as they are; where the copy is larger, its extra pixels wait.
void exchangeWithUndo(Surface& undo, Surface& target);

// The document's undo copy. A copy of the image is kept as the tiles the
// image's record already holds, so taking it copies no pixels; it becomes a
// surface of its own only when something reads or writes it as one. A copy
// of the floating selection is a surface from the start.
class UndoCopy {
 public:
  UndoCopy() = default;
  UndoCopy(const UndoCopy&) = delete;
  UndoCopy& operator=(const UndoCopy&) = delete;

  // The copy as a surface, every pixel in place.
  Surface& surface();
  const Surface& surface() const;
  operator Surface&() { return surface(); }
  operator const Surface&() const { return surface(); }
  QImage& image() { return surface().image(); }
  const QImage& image() const { return surface().image(); }

  // The copy's inner size, without making it a surface.
  QSize size() const;
  // The tiles the copy is kept as, or null once it is a surface.
  const TileGrid* tiles() const { return tiles_ ? &*tiles_ : nullptr; }

  void takeTiles(TileGrid tiles);
  void takeSurface(const Surface& source);

  // What the copy was taken of: the floating selection (at `origin` on the
  // image) or the image, and at which step of the document's history
  // (`epoch`); the Undo command exchanges only a copy that still matches.
  bool ofSelection = false;
  QPoint origin;
  // A copy of a shaped selection keeps the shape it had, since a turn or a
  // flip changes both; the exchange gives it back with the pixels.
  QImage mask;
  qint64 epoch = -2;

 private:
  mutable Surface surface_{FrameKind::Flat};
  mutable std::optional<TileGrid> tiles_;
};

}  // namespace pm
