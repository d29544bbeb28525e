#include "document/Document.h"

#include <QCoreApplication>
#include <QDebug>
#include <algorithm>
#include <utility>

#include "document/FloatingSelection.h"
#include "document/UndoCopy.h"
#include "platform/MaskOutline.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"
#include "platform/Thumbnail.h"

namespace pm {

namespace {

// The History window shows each state this large at most.
constexpr int kThumbnailSide = 48;

bool samePixels(const QImage& a, const QImage& b) { return a.cacheKey() == b.cacheKey() || a == b; }

// The same selection where it meets the image: pixels, what lies under
// them and their place.
bool sameSelection(const FloatingState& s, const FloatingState& t) {
  return s.left == t.left && s.top == t.top && samePixels(s.pixels, t.pixels) &&
         samePixels(s.under, t.under) && samePixels(s.mask, t.mask);
}

bool sameContent(const HistoryState& a, const HistoryState& b) {
  if (!a.image.holdsTheTilesOf(b.image) || a.selection.has_value() != b.selection.has_value())
    return false;
  return !a.selection || sameSelection(*a.selection, *b.selection);
}

}  // namespace

void Document::TakeUndoSnapshot(const Surface& source) {
  if (history_.empty())
    beginHistory(QCoreApplication::translate("History", "Imagen"));
  else
    recordPending();
  if (&source == &Buffer)
    Undo.takeTiles(captureImage());
  else
    Undo.takeSurface(source);
  Undo.ofSelection = &source == &BufferSelected;
  Undo.origin = Undo.ofSelection ? selectionOrigin(*this) : QPoint();
  Undo.mask = Undo.ofSelection ? SelectionMask : QImage();
  Undo.epoch = epoch_;
}

void Document::exchangeUndo() {
  const TileGrid* copy = Undo.tiles();
  if (!floating() && copy && !copy->isNull() && copy->size() == Buffer.image().size()) {
    // Both are tiles: only the tiles the two do not share change hands.
    TileGrid shown = captureImage();
    TileGrid put = *copy;
    put.writeChanges(Buffer.image(), shown);
    Undo.takeTiles(std::move(shown));
    imageRecord_ = std::move(put);
    knownKey_ = Buffer.image().cacheKey();
    if (view_) view_->pixelsChanged(Buffer.image().rect());
    return;
  }
  exchangeWithUndo(Undo.surface(), target());
  if (floating() && Undo.mask.cacheKey() != SelectionMask.cacheKey()) {
    std::swap(Undo.mask, SelectionMask);
    showOutline(QRectF(SelectArea.Left, SelectArea.Top, SelectArea.Width, SelectArea.Height));
  }
  RefreshView(Buffer);
}

bool Document::undoCopyMatches() const {
  if (Undo.epoch < epoch_ - 1 || Undo.ofSelection != floating()) return false;
  const Surface& surface = floating() ? BufferSelected : Buffer;
  if (Undo.size() != surface.image().size()) return false;
  return !floating() || Undo.origin == selectionOrigin(*this);
}

bool Document::recordPending() {
  // A copy taken since the last state belongs to the change not yet recorded.
  return !history_.empty() &&
         recordState(QCoreApplication::translate("History", "Cambio"), Undo.epoch == epoch_);
}

void Document::undoCommand() {
  recordPending();
  if (undoCopyMatches()) {
    exchangeUndo();
    // The copy now holds what the exchange replaced: the next Undo brings
    // it back.
    Undo.epoch = epoch_;
    recordState(QCoreApplication::translate("History", "Deshacer"));
    return;
  }
  goToState(history_.find(cameFrom_) ? cameFrom_ : history_.previousId());
}

bool Document::resizeImage(int width, int height) {
  Buffer.setOuterSize(width + 2, height + 2);
  return !Buffer.image().isNull();
}

void Document::markChanged(const QRect& imagePixels) {
  const QRect area = imagePixels & Buffer.image().rect();
  if (area.isEmpty() || imageRecord_.size() != Buffer.image().size()) return;
  const int columns = imageRecord_.columns();
  for (int r = area.top() / kTileSize; r <= area.bottom() / kTileSize; ++r)
    for (int c = area.left() / kTileSize; c <= area.right() / kTileSize; ++c) {
      const int index = r * columns + c;
      if (tileChanged_[index]) continue;
      tileChanged_[index] = 1;
      changedTiles_.push_back(index);
    }
}

void Document::listChangedTiles(qint64 key) {
  const int count = imageRecord_.columns() * imageRecord_.rows();
  auto list = [this](int i) {
    if (tileChanged_[i]) return;
    tileChanged_[i] = 1;
    changedTiles_.push_back(i);
  };
  if (key != knownKey_) {
    // Pixels were written without a word to the document (a test that
    // paints straight into Buffer): every tile is looked at.
    for (int i = 0; i < count; ++i) list(i);
  }
#ifndef NDEBUG
  else {
    const QImage& image = Buffer.image();
    for (int i = 0; i < count; ++i) {
      if (tileChanged_[i]) continue;
      const int c = i % imageRecord_.columns(), r = i / imageRecord_.columns();
      if (!imageRecord_.tile(c, r)->shownIn(image, imageRecord_.tileRect(c, r).topLeft())) {
        qWarning() << "Document: pixels changed outside the area reported, tile" << c << r;
        list(i);
      }
    }
  }
#endif
  knownKey_ = key;
}

void Document::forgetChangedTiles() {
  changedTiles_.clear();
  tileChanged_.assign(static_cast<std::size_t>(imageRecord_.columns()) * imageRecord_.rows(), 0);
  knownKey_ = Buffer.image().cacheKey();
}

TileGrid Document::captureImage() {
  // A record still being made reads the image: it is finished before
  // anyone writes there again.
  imageRecord_.wait();
  const QImage& image = Buffer.image();
  if (imageRecord_.size() != image.size()) {
    imageRecord_ = TileGrid::of(image, history_.meter());
  } else if (!imageRecord_.isNull()) {
    listChangedTiles(image.cacheKey());
    if (!changedTiles_.empty())
      imageRecord_ = imageRecord_.updated(image, changedTiles_, history_.meter());
  }
  forgetChangedTiles();
  return imageRecord_;
}

std::optional<Document::LaterCapture> Document::captureImageLater(const TileGrid& current) {
  imageRecord_.wait();
  const QImage& image = Buffer.image();
  const std::shared_ptr<TileMeter>& meter = history_.meter();
  if (image.isNull() || imageRecord_.isNull()) return std::nullopt;
  if (imageRecord_.size() != image.size()) {
    // Another size than the current state's always counts as a change.
    if (qint64{tilesAcross(image.width())} * tilesAcross(image.height()) < kTilesCopiedLater ||
        current.size() == image.size())
      return std::nullopt;
    imageRecord_ = TileGrid::later(
        image.size(), [image = QImage(image), meter] { return TileGrid::of(image, meter); });
    forgetChangedTiles();
    return LaterCapture{imageRecord_, true};
  }
  // A small change reported as it was made is left to the plain capture,
  // which lists (and, in a debug build, checks) the tiles once.
  const qint64 key = image.cacheKey();
  const auto listed = [this] { return static_cast<qint64>(changedTiles_.size()); };
  if (key == knownKey_ && listed() < kTilesCopiedLater) return std::nullopt;
  // The record must be the current state itself, so that the tiles the copy
  // shares are those a copy made here would share with the state.
  if (current.size() != image.size()) return std::nullopt;
  for (int r = 0; r < current.rows(); ++r)
    if (!imageRecord_.sharesRow(current, r)) return std::nullopt;
  listChangedTiles(key);
  if (listed() < kTilesCopiedLater) return std::nullopt;
  // The first tile that differs says the image changed; when none does, the
  // state is the current one, looked at once.
  const bool changed = imageRecord_.differsIn(image, changedTiles_);
  if (changed)
    imageRecord_ = TileGrid::later(
        image.size(), [base = imageRecord_, image = QImage(image), tiles = changedTiles_, meter] {
          return base.updated(image, tiles, meter);
        });
  forgetChangedTiles();
  return LaterCapture{imageRecord_, changed};
}

void Document::waitForRecord() const { imageRecord_.wait(); }

FloatingState Document::floatingState() const {
  FloatingState f;
  f.pixels = BufferSelected.image();
  f.under = SelectedBack.image();
  f.mask = SelectionMask;
  f.left = BufferSelected.Left;
  f.top = BufferSelected.Top;
  f.outline = QRectF(SelectArea.Left, SelectArea.Top, SelectArea.Width, SelectArea.Height);
  f.zoom = ZoomPercent;
  f.moved = SelectionMoved;
  return f;
}

bool Document::selectionDiffers(const HistoryState& state, bool imageChanged) const {
  if (state.selection.has_value() != floating()) return true;
  if (!floating() || imageChanged) return false;
  return !sameSelection(*state.selection, floatingState());
}

namespace {

qint64 selectionBytes(const std::optional<FloatingState>& now,
                      const std::optional<FloatingState>& before) {
  if (!now) return 0;
  qint64 bytes = 0;
  if (!before || now->pixels.cacheKey() != before->pixels.cacheKey())
    bytes += now->pixels.sizeInBytes();
  if (!before || now->under.cacheKey() != before->under.cacheKey())
    bytes += now->under.sizeInBytes();
  if (!before || now->mask.cacheKey() != before->mask.cacheKey()) bytes += now->mask.sizeInBytes();
  return bytes;
}

}  // namespace

void Document::beginHistory(const QString& name, bool saved) {
  imageRecord_ = TileGrid();
  HistoryState state;
  state.name = name;
  state.image = captureImage();
  if (floating()) state.selection = floatingState();
  state.thumbnail = thumbnailOf(Buffer.image(), kThumbnailSide);
  state.ownBytes = state.thumbnail.sizeInBytes() + selectionBytes(state.selection, std::nullopt) +
                   state.image.overheadApartFrom(nullptr);
  history_.restart(std::move(state), saved);
  cameFrom_ = -1;
  epoch_ = 0;
  Undo.epoch = -2;
  historyMoved();
}

void Document::historyMoved() {
  const HistoryState* current = history_.current();
  const HistoryState* saved = history_.find(history_.savedId());
  // A state made again as it was saved (Undo, then Undo again) is the saved
  // state in all but its number.
  Dirty = current != saved && !(current && saved && sameContent(*current, *saved));
  if (view_) view_->historyChanged();
}

bool Document::recordState(const QString& name, bool tookUndoCopy) {
  if (history_.empty()) {
    beginHistory(name);
    return false;
  }
  const HistoryState& current = *history_.current();
  TileGrid image;
  bool imageChanged = true;
  if (std::optional<LaterCapture> later = captureImageLater(current.image)) {
    image = std::move(later->image);
    imageChanged = later->changed;
  } else {
    image = captureImage();
    if (image.size() == current.image.size()) {
      imageChanged = image.shareEqualTiles(current.image);
      imageRecord_ = image;
    }
  }
  if (!imageChanged && !selectionDiffers(current, imageChanged)) return false;
  HistoryState state;
  state.name = name;
  state.image = std::move(image);
  if (floating()) state.selection = floatingState();
  state.thumbnail = thumbnailOf(Buffer.image(), kThumbnailSide);
  state.ownBytes = state.thumbnail.sizeInBytes() +
                   selectionBytes(state.selection, current.selection) +
                   state.image.overheadApartFrom(&current.image);
  cameFrom_ = history_.currentId();
  history_.push(std::move(state));
  ++epoch_;
  if (!tookUndoCopy) Undo.epoch = -2;
  historyMoved();
  return true;
}

bool Document::restoreState(const HistoryState& state) {
  QRect written;
  bool resized = false;
  if (!Buffer.image().isNull() && Buffer.image().size() == state.image.size()) {
    const TileGrid shown = captureImage();
    written = state.image.writeChanges(Buffer.image(), shown);
  } else {
    QImage pixels = state.image.toImage();
    if (pixels.isNull() && !state.image.isNull()) return false;
    Buffer.setPicture(pixels);
    resized = true;
    written = Buffer.image().rect();
  }
  imageRecord_ = state.image;
  forgetChangedTiles();

  if (state.selection)
    putFloating(*state.selection);
  else
    hideOutline();
  if (resized && view_) view_->imageResized();
  if (view_ && !written.isEmpty()) view_->pixelsChanged(written);
  return true;
}

void Document::putFloating(const FloatingState& f) {
  BufferSelected.setPicture(f.pixels);
  BufferSelected.Move(f.left, f.top, f.pixels.width(), f.pixels.height());
  SelectedBack.setPicture(f.under);
  SelectedBack.Move(f.left, f.top, f.under.width(), f.under.height());
  SelectionMask = f.mask;
  SelectionMoved = f.moved;
  const double k = ZoomPercent / f.zoom;
  showOutline(QRectF(f.outline.left() * k, f.outline.top() * k, f.outline.width() * k,
                     f.outline.height() * k));
  SelectionX = roundToInt(SelectArea.Left);
  SelectionY = roundToInt(SelectArea.Top);
}

bool Document::goToState(int id) {
  if (!history_.find(id) || id == history_.currentId()) return false;
  // Nothing is lost on the way: a change nobody recorded becomes a state.
  recordPending();
  const HistoryState* state = history_.find(id);
  if (!state || id == history_.currentId()) return false;
  if (!restoreState(*state)) return false;
  cameFrom_ = history_.currentId();
  history_.setCurrent(id);
  ++epoch_;
  // The copy is of the state left, which may differ from this one outside
  // the selection too: an exchange of the selection alone would make an
  // image neither state holds. Undo goes back to the state left, whole.
  Undo.epoch = -2;
  historyMoved();
  return true;
}

bool Document::stepBack() {
  recordPending();
  return goToState(history_.previousId());
}

bool Document::stepForward() {
  recordPending();
  return goToState(history_.nextId());
}

void Document::markSaved() {
  history_.markSaved();
  historyMoved();
}

void Document::markSaved(int stateId) {
  history_.markSaved(stateId);
  historyMoved();
}

void Document::RefreshView(Surface& surface, const QRect& changed) {
  const QRect area = changed & surface.image().rect();
  if (area.isEmpty()) return;
  if (floating()) {
    const Surface& selection = BufferSelected;
    const QPoint origin(roundToInt(selection.Left), roundToInt(selection.Top));
    const QRect placed =
        QRect(origin, QSize(roundToInt(selection.Width()), roundToInt(selection.Height()))) & area;
    if (!placed.isEmpty() && !SelectionMask.isNull())
      composeShapedSelection(*this, surface.image(), placed);
    else if (!placed.isEmpty())
      BitBlt(surface, placed.x(), placed.y(), placed.width(), placed.height(), selection,
             placed.x() - origin.x(), placed.y() - origin.y());
  }
  if (&surface == &Buffer) {
    markChanged(area);
    knownKey_ = Buffer.image().cacheKey();
  }
  // The view renders from Buffer at the zoom whenever it paints, so all that
  // is left is to have it repaint what shows the changed pixels.
  if (view_) view_->pixelsChanged(area);
}

void Document::showOutline(const QRectF& r) {
  const ShapeOverlay before = SelectArea;
  SelectArea.Move(r.left(), r.top(), r.width(), r.height());
  SelectArea.Visible = true;
  if (SelectionMask.isNull()) {
    SelectArea.kind = ShapeOverlay::Kind::Rectangle;
    SelectArea.mask.reset();
  } else {
    SelectArea.kind = ShapeOverlay::Kind::Mask;
    // The outline keeps its worked-out edges while the mask stays the same.
    if (!SelectArea.mask || SelectArea.mask->mask().cacheKey() != SelectionMask.cacheKey())
      SelectArea.mask = std::make_shared<const MaskOutline>(SelectionMask);
  }
  if (view_) view_->outlineChanged(before);
}

void Document::hideOutline() {
  if (!SelectArea.Visible) return;
  const ShapeOverlay before = SelectArea;
  SelectArea.Visible = false;
  SelectArea.kind = ShapeOverlay::Kind::Rectangle;
  SelectArea.mask.reset();
  SelectionMask = QImage();
  if (view_) view_->outlineChanged(before);
}

void RefreshView(Document& document, Surface& surface, int /*x*/, int /*y*/, double /*zoom*/,
                 const QRect& changed) {
  document.RefreshView(surface, changed);
}

void RefreshView(Document& document, Surface& surface, int /*x*/, int /*y*/, double /*zoom*/) {
  document.RefreshView(surface);
}

}  // namespace pm
