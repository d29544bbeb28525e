#include "document/FloatingSelection.h"

#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "document/Document.h"
#include "platform/PixelStore.h"
#include "platform/Raster.h"
#include "platform/Rounding.h"

namespace pm {

namespace {

// Whether the surface's pixel store has this size and is held by the surface
// alone, so writing into it copies nothing.
bool holdsStoreOfSize(const Surface& surface, QSize size) {
  return surface.image().size() == size && surface.image().isDetached();
}

}  // namespace

QPoint selectionOrigin(const Document& document) {
  return {roundToInt(document.BufferSelected.Left), roundToInt(document.BufferSelected.Top)};
}

QRect selectionRect(const Document& document) {
  const Surface& selection = document.BufferSelected;
  return {selectionOrigin(document), QSize(selection.ScaleWidth(), selection.ScaleHeight())};
}

bool outlineHoldsPixels(const Document& document, const QRectF& outline) {
  const double scale = 100 / document.ZoomPercent;
  return roundToInt(outline.width() * scale) >= 1 && roundToInt(outline.height() * scale) >= 1;
}

bool liftSelection(Document& document, const QRectF& outline, Colour background) {
  if (!outlineHoldsPixels(document, outline)) {
    dropSelection(document);
    return false;
  }
  return liftShapedSelection(document, outlinePixels(document, outline), QImage(), background);
}

QRect outlinePixels(const Document& document, const QRectF& outline) {
  const double scale = 100 / document.ZoomPercent;
  return {QPoint(roundToInt(outline.left() * scale), roundToInt(outline.top() * scale)),
          QSize(roundToInt(outline.width() * scale), roundToInt(outline.height() * scale))};
}

namespace {

// Within the selection's box, the pixels outside the mask stay on the
// image: what lies under them once the selection has gone is the image.
void keepImageOutsideMask(QImage& under, const QImage& image, const QImage& mask, QPoint at) {
  const QRect inside = QRect(at, mask.size()) & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    const uchar* m = mask.constScanLine(y - at.y());
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    auto* to = reinterpret_cast<QRgb*>(under.scanLine(y - at.y()));
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (!m[x - at.x()]) to[x - at.x()] = from[x];
  }
}

}  // namespace

bool liftShapedSelection(Document& document, const QRect& lifted, const QImage& mask,
                         Colour background) {
  if (lifted.isEmpty() || (!mask.isNull() && mask.size() != lifted.size())) {
    dropSelection(document);
    return false;
  }
  Surface& selection = document.BufferSelected;
  Surface& back = document.SelectedBack;
  // The pixels go straight into a store of the right size (every pixel of
  // it is written, so nothing of an earlier selection survives): the one the
  // last selection left, where it fits and nobody else holds it (the
  // clipboard may), or a fresh one.
  QImage pixels = holdsStoreOfSize(selection, lifted.size())
                      ? std::exchange(selection.image(), QImage())
                      : allocatePixels(lifted.width(), lifted.height());
  if (pixels.isNull()) {
    dropSelection(document);
    return false;
  }
  const QImage& image = document.Buffer.image();
  if (!image.rect().contains(lifted)) pixels.fill(toQRgb(selection.BackColor()));
  const QRect inside = lifted & image.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    std::memcpy(pixels.scanLine(y - lifted.y()) + (inside.x() - lifted.x()) * 4,
                image.constScanLine(y) + inside.x() * 4, static_cast<size_t>(inside.width()) * 4);
  selection.setPicture(pixels);
  selection.Move(lifted.x(), lifted.y(), lifted.width(), lifted.height());
  selection.CurrentX = document.Buffer.CurrentX - selection.Left;
  selection.CurrentY = document.Buffer.CurrentY - selection.Top;

  // What lies under is all background colour: a store that fits is filled
  // once, a fresh one is filled as it is made.
  if (!holdsStoreOfSize(back, lifted.size())) back.setInnerSize(0, 0);
  back.setBackColor(background);
  back.Move(selection.Left, selection.Top, selection.Width(), selection.Height());
  if (!mask.isNull()) keepImageOutsideMask(back.image(), image, mask, lifted.topLeft());
  document.SelectionMask = mask;
  document.SelectionMoved = false;

  const double k = document.ZoomPercent / 100;
  document.showOutline(
      QRectF(lifted.x() * k, lifted.y() * k, lifted.width() * k, lifted.height() * k));
  document.SelectionX = roundToInt(document.SelectArea.Left);
  document.SelectionY = roundToInt(document.SelectArea.Top);
  return true;
}

namespace {

// A mask as the places along each row where it turns from outside to
// inside or back, the first turn being into the inside. A move composes the
// whole shape again and again with the same mask, so the mask is read once
// and each compose only copies runs.
struct MaskRuns {
  qint64 key = 0;
  QSize size;
  std::vector<int> rowStart;  // where each row's turns begin in `turns`, one past the last row
  std::vector<int> turns;
};

// A shape's rows are mostly a few long runs, found eight mask bytes a step.
MaskRuns runsOf(const QImage& mask) {
  MaskRuns runs;
  runs.key = mask.cacheKey();
  runs.size = mask.size();
  runs.rowStart.reserve(static_cast<std::size_t>(mask.height()) + 1);
  const int n = mask.width();
  for (int y = 0; y < mask.height(); ++y) {
    runs.rowStart.push_back(static_cast<int>(runs.turns.size()));
    const uchar* m = mask.constScanLine(y);
    bool inside = false;
    int x = 0;
    while (x < n) {
      const std::uint64_t same = inside ? ~std::uint64_t{0} : 0;
      int end = x;
      for (std::uint64_t eight = 0; end + 8 <= n; end += 8) {
        std::memcpy(&eight, m + end, 8);
        if (eight != same) break;
      }
      while (end < n && (m[end] != 0) == inside) ++end;
      if (end < n) runs.turns.push_back(end);
      inside = !inside;
      x = end;
    }
  }
  runs.rowStart.push_back(static_cast<int>(runs.turns.size()));
  return runs;
}

// The runs of the mask composed last; only the editing thread composes.
const MaskRuns& runsFor(const QImage& mask) {
  static MaskRuns last;
  if (last.key != mask.cacheKey() || last.size != mask.size()) last = runsOf(mask);
  return last;
}

// Columns [from, from + n) of a row: the selection's own pixels inside the
// shape, what lies under it outside; with no record of what lies under, the
// outside keeps what the target shows.
void composeRow(QRgb* to, const QRgb* in, const QRgb* under, const int* turn, const int* lastTurn,
                int from, int n) {
  const int end = from + n;
  bool inside = false;
  int x = 0;
  for (;; ++turn) {
    const int next = turn < lastTurn ? *turn : end;
    const int a = std::max(x, from), b = std::min(next, end);
    if (a < b && (inside || under))
      std::memcpy(to + (a - from), (inside ? in : under) + a, static_cast<std::size_t>(b - a) * 4);
    if (next >= end) return;
    x = next;
    inside = !inside;
  }
}

}  // namespace

void composeShapedSelection(const Document& document, QImage& target, const QRect& placed) {
  const QImage& mask = document.SelectionMask;
  const QImage& pixels = document.BufferSelected.image();
  const QImage& under = document.SelectedBack.image();
  const QPoint origin = selectionOrigin(document);
  const QRect area = placed & target.rect() & QRect(origin, pixels.size());
  if (mask.size() != pixels.size()) return;
  const bool underFits = under.size() == pixels.size();
  const int from = area.left() - origin.x(), n = area.width();
  const MaskRuns& runs = runsFor(mask);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int row = y - origin.y();
    composeRow(reinterpret_cast<QRgb*>(target.scanLine(y)) + area.left(),
               reinterpret_cast<const QRgb*>(pixels.constScanLine(row)),
               underFits ? reinterpret_cast<const QRgb*>(under.constScanLine(row)) : nullptr,
               runs.turns.data() + runs.rowStart[row], runs.turns.data() + runs.rowStart[row + 1],
               from, n);
  }
}

QImage selectionBitmap(const Document& document, Colour background) {
  const QImage& pixels = document.BufferSelected.image();
  const QImage& mask = document.SelectionMask;
  if (mask.isNull() || mask.size() != pixels.size()) return pixels;
  QImage bitmap = pixels.copy();
  if (bitmap.isNull()) return bitmap;
  const QRgb fill = toQRgb(background);
  for (int y = 0; y < bitmap.height(); ++y) {
    const uchar* m = mask.constScanLine(y);
    auto* row = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
    for (int x = 0; x < bitmap.width(); ++x)
      if (!m[x]) row[x] = fill;
  }
  return bitmap;
}

QRect restoreUnderSelection(Document& document) {
  const QRect under = selectionRect(document);
  BitBlt(document.Buffer, under.x(), under.y(), under.width(), under.height(),
         document.SelectedBack, 0, 0);
  return under & document.Buffer.image().rect();
}

void saveUnderSelection(Document& document) {
  const QRect under = selectionRect(document);
  BitBlt(document.SelectedBack, 0, 0, under.width(), under.height(), document.Buffer, under.x(),
         under.y());
}

void placeSelection(Document& document, double left, double top) {
  document.BufferSelected.Left = left;
  document.BufferSelected.Top = top;
  document.SelectedBack.Left = left;
  document.SelectedBack.Top = top;
}

namespace {

// Rewrites the record of what lies under the selection for a move by
// (dx, dy) image pixels: each row keeps what the old record holds of the new
// place and reads the rest from Buffer, which shows the image there. Rows go
// in the order that reads every old row before it is overwritten.
void shiftRecordUnder(QImage& record, const QImage& image, QPoint at, int dx, int dy) {
  const int w = record.width(), h = record.height();
  // Columns of the new record that the old one holds: [keepFrom, keepTo).
  const int keepFrom = std::clamp(-dx, 0, w), keepTo = std::clamp(w - dx, 0, w);
  const auto readImage = [&](QRgb* row, int y, int from, int to) {
    const int imageY = at.y() + y;
    if (imageY < 0 || imageY >= image.height()) return;
    from = std::max(from, -at.x());
    to = std::min(to, image.width() - at.x());
    if (from >= to) return;
    std::memcpy(row + from,
                reinterpret_cast<const QRgb*>(image.constScanLine(imageY)) + at.x() + from,
                static_cast<size_t>(to - from) * 4);
  };
  for (int n = 0; n < h; ++n) {
    const int y = dy >= 0 ? n : h - 1 - n;
    auto* row = reinterpret_cast<QRgb*>(record.scanLine(y));
    const int oldY = y + dy;
    if (oldY < 0 || oldY >= h || keepFrom >= keepTo) {
      readImage(row, y, 0, w);
      continue;
    }
    std::memmove(row + keepFrom,
                 reinterpret_cast<const QRgb*>(record.constScanLine(oldY)) + keepFrom + dx,
                 static_cast<size_t>(keepTo - keepFrom) * 4);
    readImage(row, y, 0, keepFrom);
    readImage(row, y, keepTo, w);
  }
}

}  // namespace

// What lies under a dragged selection, kept in a store with room around it:
// each pixel stays at one image place while the selection moves over it, and
// SelectedBack's pixels are a window into the store at the selection's
// place. A move then reads only the strips it newly covers, where shifting a
// record of the selection's size along costs a pass over all of it.
struct UnderRoom {
  QImage store;
  QPoint origin;  // the image place of the store's top-left pixel
  QRect places() const { return {origin, store.size()}; }
  uchar* at(QPoint place) {
    const QPoint in = place - origin;
    return store.bits() + in.y() * store.bytesPerLine() + in.x() * qsizetype{4};
  }
};

namespace {

// Pixels of room on each side of the selection: a drag moves a few pixels a
// move, so the store is made afresh only every few dozen moves.
constexpr int kRoom = 128;

// The window of the room showing `rect` (image places); the window keeps the
// room alive.
QImage windowOf(const std::shared_ptr<UnderRoom>& room, const QRect& rect) {
  auto* keep = new std::shared_ptr<UnderRoom>(room);
  QImage window(
      room->at(rect.topLeft()), rect.width(), rect.height(), room->store.bytesPerLine(),
      QImage::Format_RGB32,
      [](void* info) { delete static_cast<std::shared_ptr<UnderRoom>*>(info); }, keep);
  if (window.isNull()) delete keep;
  return window;
}

// Whether the record is the room's window at `rect` and held by SelectedBack
// alone. A record also held elsewhere (a state of the history) must keep its
// pixels, so the room is then not written again.
bool isOwnWindow(const QImage& record, UnderRoom& room, const QRect& rect) {
  return room.places().contains(rect) && record.isDetached() &&
         record.bytesPerLine() == room.store.bytesPerLine() &&
         record.constBits() == room.at(rect.topLeft());
}

// A room around `to` holding what the record holds of the place `from`;
// null when no memory is to be had. Places outside the image, which no move
// reads back, start as the background colour, so a record holds the same
// pixels whichever way it came about.
std::shared_ptr<UnderRoom> roomFor(const QImage& record, const QRect& from, const QRect& to,
                                   const QRect& imageRect, QRgb background) {
  auto room = std::make_shared<UnderRoom>();
  room->store = allocatePixels(to.width() + 2 * kRoom, to.height() + 2 * kRoom);
  if (room->store.isNull()) return nullptr;
  room->origin = to.topLeft() - QPoint(kRoom, kRoom);
  if (!imageRect.contains(room->places())) room->store.fill(background);
  const QRect kept = from & room->places();
  for (int y = kept.top(); y <= kept.bottom(); ++y)
    std::memcpy(room->at({kept.left(), y}),
                record.constScanLine(y - from.y()) + (kept.left() - from.x()) * qsizetype{4},
                static_cast<std::size_t>(kept.width()) * 4);
  return room;
}

// Moves the record of what lies under the selection from the place `from`
// to `to` (the same size) by moving its window in the room, reading from
// Buffer what the old place did not cover. False when no room is to be had.
bool moveWindow(Document& document, const QRect& from, const QRect& to) {
  QImage& record = document.SelectedBack.image();
  std::shared_ptr<UnderRoom>& room = document.underRoom;
  const QImage& image = document.Buffer.image();
  if (!room || !isOwnWindow(record, *room, from) || !room->places().contains(to)) {
    std::shared_ptr<UnderRoom> fresh =
        roomFor(record, from, to, image.rect(), toQRgb(document.SelectedBack.BackColor()));
    if (!fresh) return false;
    room = std::move(fresh);
  }
  for (const QRect& covered : QRegion(to & image.rect()) - QRegion(from))
    for (int y = covered.top(); y <= covered.bottom(); ++y)
      std::memcpy(room->at({covered.left(), y}),
                  image.constScanLine(y) + covered.left() * qsizetype{4},
                  static_cast<std::size_t>(covered.width()) * 4);
  QImage window = windowOf(room, to);
  if (window.isNull()) return false;
  record = std::move(window);
  return true;
}

}  // namespace

QRect moveSelection(Document& document, double left, double top) {
  const QRect from = selectionRect(document);
  placeSelection(document, left, top);
  const QRect to = selectionRect(document);
  if (to == from) return {};
  document.SelectionMoved = true;
  QImage& record = document.SelectedBack.image();
  const QRect imageRect = document.Buffer.image().rect();
  if (record.size() != from.size()) {
    // A record of another size cannot move along; fall back to the three steps.
    BitBlt(document.Buffer, from.x(), from.y(), from.width(), from.height(), document.SelectedBack,
           0, 0);
    saveUnderSelection(document);
    return (from | to) & imageRect;
  }
  for (const QRect& uncovered : QRegion(from & imageRect) - QRegion(to))
    BitBlt(document.Buffer, uncovered.x(), uncovered.y(), uncovered.width(), uncovered.height(),
           document.SelectedBack, uncovered.x() - from.x(), uncovered.y() - from.y());
  if (!moveWindow(document, from, to))
    shiftRecordUnder(record, document.Buffer.image(), to.topLeft(), to.x() - from.x(),
                     to.y() - from.y());
  return (from | to) & imageRect;
}

void dropSelection(Document& document) { document.hideOutline(); }

}  // namespace pm
