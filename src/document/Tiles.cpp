/*
 * Keeps images as grids of unchanging tiles in shared rows, so that two grids can differ in a few
 * tiles and share the rest. of() cuts up a whole image, updated() derives the next grid by copying
 * only tiles whose pixels changed, and writeChanges() goes the other way, from tiles back to an
 * image. The same tile pointer means the same pixels, while different pointers prove nothing, so
 * some methods go on to compare the pixels. later() gives out a grid still being made on another
 * thread, whose rows settle() takes over once they are ready.
 */
#include "document/Tiles.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>

#include "document/TileSlabs.h"
#include "platform/Bands.h"
#include "platform/PixelStore.h"
#include "platform/ThreadPriority.h"

namespace pm {

namespace {

std::size_t rowBytes(int width) { return static_cast<std::size_t>(width) * sizeof(QRgb); }

// constScanLine() does not detach, so several threads can read one shared image without any of
// them copying it.
const QRgb* imageRow(const QImage& image, int y, int x) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
}

// A slot for a tile's pixels; like any allocation, it throws when there is
// no memory.
QRgb* tileSlot(QSize size) {
  // Slots have one fixed size, so a larger tile would write into its neighbour's slot.
  if (static_cast<std::size_t>(size.width()) * size.height() > tileslabs::kSlotPixels)
    throw std::bad_alloc();
  QRgb* slot = tileslabs::take();
  if (!slot) throw std::bad_alloc();
  return slot;
}

}  // namespace

// A full tile fills its slot exactly; if kTileSize grew alone, every full tile would be refused by
// tileSlot().
static_assert(std::size_t{kTileSize} * kTileSize == tileslabs::kSlotPixels);

void Tile::SlotReturn::operator()(QRgb* slot) const { tileslabs::give(slot); }

// The rows are packed at the tile's own width, not at kTileSize: in an edge tile 36 pixels wide,
// row 2 starts at pixel 72. The area must lie within the image, which must have 32-bit pixels.
Tile::Tile(const QImage& image, QPoint at, QSize size, std::shared_ptr<TileMeter> meter)
    : width_(size.width()),
      height_(size.height()),
      pixels_(tileSlot(size)),
      meter_(std::move(meter)) {
  for (int y = 0; y < height_; ++y)
    std::memcpy(pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_,
                imageRow(image, at.y() + y, at.x()), rowBytes(width_));
  // Counted last: if no slot could be had, the constructor has thrown before this and the
  // destructor, which takes the bytes off again, does not run.
  if (meter_) meter_->bytes += bytes();
}

Tile::~Tile() {
  if (meter_) meter_->bytes -= bytes();
}

bool Tile::shownIn(const QImage& image, QPoint at) const {
  for (int y = 0; y < height_; ++y)
    if (std::memcmp(row(y), imageRow(image, at.y() + y, at.x()), rowBytes(width_)) != 0)
      return false;
  return true;
}

void Tile::writeTo(QImage& image, QPoint at) const {
  for (int y = 0; y < height_; ++y)
    std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(at.y() + y)) + at.x(), row(y),
                rowBytes(width_));
}

// Tiles in the last column and row are cut to what is left. In an image of 100 by 70 with tiles of
// 64, tile (1, 1) is at 64, 64 and measures 36 by 6.
QRect TileGrid::tileRect(int column, int row) const {
  const int x = column * kTileSize, y = row * kTileSize;
  return {x, y, std::min(kTileSize, size_.width() - x), std::min(kTileSize, size_.height() - y)};
}

TileGrid TileGrid::of(const QImage& image, const std::shared_ptr<TileMeter>& meter) {
  TileGrid grid;
  grid.size_ = image.isNull() ? QSize(0, 0) : image.size();
  if (grid.size_.isEmpty()) return grid;
  grid.columns_ = tilesAcross(grid.size_.width());
  const int rows = tilesAcross(grid.size_.height());
  // Sized before the bands start, so that each thread assigns only its own elements and the vector
  // never moves under them.
  grid.rows_.resize(rows);
  // A whole image's tiles are copied by every core at once: each band makes
  // rows of its own, and the pages a fresh store needs are cleared by the
  // core that touches them first.
  std::atomic<bool> outOfMemory{false};
  inBands(rows, 1, fewestForABand(qint64{kTileSize} * grid.size_.width()),
          [&grid, &image, &meter, &outOfMemory](int from, int to) {
            // The exception is caught within the band and carried out by the flag, so that the
            // caller gets it on its own thread. The other bands see the flag before their next row
            // and stop.
            try {
              for (int r = from; r < to && !outOfMemory; ++r) {
                auto row = std::make_shared<Row>();
                row->reserve(grid.columns_);
                for (int c = 0; c < grid.columns_; ++c) {
                  const QRect area = grid.tileRect(c, r);
                  row->push_back(
                      std::make_shared<const Tile>(image, area.topLeft(), area.size(), meter));
                }
                grid.rows_[r] = std::move(row);
              }
            } catch (const std::bad_alloc&) {
              outOfMemory = true;
            }
          });
  if (outOfMemory) throw std::bad_alloc();
  return grid;
}

// The grid being made on its own thread, shared by every copy of the grid
// that waits for it.
struct TileGrid::Making {
  std::mutex lock;
  std::future<TileGrid> future;
  std::optional<TileGrid> made;
  std::exception_ptr failed;

  // A future can be read only once, so the first caller stores the grid or the exception and later
  // ones get the same outcome. Others block on the lock while the first waits. The reference stays
  // good after the lock is released because made is not changed again, as long as the Making
  // lives.
  const TileGrid& result() {
    const std::lock_guard<std::mutex> hold(lock);
    if (!made && !failed) {
      try {
        made = future.get();
      } catch (...) {
        failed = std::current_exception();
      }
    }
    if (failed) std::rethrow_exception(failed);
    return *made;
  }
};

// The size is known before the tiles are, so size() can answer at once. make must return a grid of
// just this size, since settle() takes over its rows but neither its size nor its columns.
TileGrid TileGrid::later(QSize size, std::function<TileGrid()> make) {
  auto making = std::make_shared<Making>();
  // Kept here as well, for the case where no thread can be had.
  auto job = std::make_shared<std::function<TileGrid()>>(std::move(make));
  try {
    // A future from std::async waits for its thread when destroyed, so dropping the last copy of
    // an unfinished grid blocks until the job is done.
    making->future = std::async(std::launch::async, [job] {
      giveWayToTheProgram();
      TileGrid made;
      {
        // The job goes with this call: whatever it holds is let go before
        // anyone waiting is told the grid is ready.
        std::function<TileGrid()> mine;
        mine.swap(*job);
        made = mine();
      }
      // The slabs the states dropped meanwhile gave back are marked here,
      // off the editing thread.
      tileslabs::markSpareFree();
      return made;
    });
  } catch (const std::system_error&) {
    // The thread never started, so *job still holds the function. It runs here, and the caller
    // gets a finished grid or the exception directly.
    return (*job)();
  }
  TileGrid grid;
  grid.size_ = size;
  grid.columns_ = grid.isNull() ? 0 : tilesAcross(size.width());
  grid.making_ = std::move(making);
  return grid;
}

// Compares pointers, not pixels: first whole rows, then the tiles of rows that are not shared.
// False may therefore mean equal pixels in separate tiles, or a grid still being made.
bool TileGrid::holdsTheTilesOf(const TileGrid& other) const {
  if (making_ || other.making_ || size_ != other.size_) return false;
  for (std::size_t r = 0; r < rows_.size(); ++r)
    if (rows_[r] != other.rows_[r] && *rows_[r] != *other.rows_[r]) return false;
  return true;
}

void TileGrid::settle() const {
  const TileGrid& made = making_->result();
  // made lives inside the Making, so its rows are copied before the reset, which may destroy it.
  // If result() throws, making_ stays and the next call throws again.
  rows_ = made.rows_;
  making_.reset();
}

TileGrid TileGrid::updated(const QImage& image, const std::vector<int>& tiles,
                           const std::shared_ptr<TileMeter>& meter) const {
  // Settled before the bands start, so that they only read this grid's rows.
  wait();
  TileGrid next = *this;
  // The listed tiles row by row: each row is copied once, before its first
  // tile changes, and rows go to several cores when a change touched many.
  std::vector<int> order(tiles);
  std::sort(order.begin(), order.end());
  // Where each touched row begins in order, with the end added as a last entry. With 3 columns,
  // tiles 7, 1, 2 sort to 1, 2, 7 and give 0, 2, 3: two rows, the first with two tiles. An empty
  // list gives just 0, so no rows.
  std::vector<std::size_t> rowStarts;
  for (std::size_t i = 0; i < order.size(); ++i)
    if (i == 0 || order[i] / columns_ != order[i - 1] / columns_) rowStarts.push_back(i);
  rowStarts.push_back(order.size());
  const int touchedRows = static_cast<int>(rowStarts.size()) - 1;
  std::atomic<bool> outOfMemory{false};
  inBands(touchedRows, 1, fewestForABand(qint64{kTileSize} * size_.width()), [&](int from, int to) {
    try {
      for (int k = from; k < to && !outOfMemory; ++k) {
        std::shared_ptr<Row> copied;
        for (std::size_t i = rowStarts[k]; i < rowStarts[k + 1]; ++i) {
          const int r = order[i] / columns_, c = order[i] % columns_;
          const QRect area = tileRect(c, r);
          // A listed tile whose pixels are the same keeps its old pointer, and a row with no real
          // change stays shared as a whole.
          if (tile(c, r)->shownIn(image, area.topLeft())) continue;
          if (!copied) {
            copied = std::make_shared<Row>(*rows_[r]);
            // The new grid sees the row as const, while copied can still change it until this loop
            // is through. No other band touches the row, since each has its own.
            next.rows_[r] = copied;
          }
          (*copied)[c] = std::make_shared<const Tile>(image, area.topLeft(), area.size(), meter);
        }
      }
    } catch (const std::bad_alloc&) {
      outOfMemory = true;
    }
  });
  if (outOfMemory) throw std::bad_alloc();
  return next;
}

bool TileGrid::differsIn(const QImage& image, const std::vector<int>& tiles) const {
  wait();
  std::atomic<bool> differs{false};
  const int count = static_cast<int>(tiles.size());
  inBands(count, 1, fewestForABand(kTileSize * kTileSize), [&](int from, int to) {
    // The flag only cuts the work short and guards no other data, so relaxed order is enough.
    for (int i = from; i < to && !differs.load(std::memory_order_relaxed); ++i) {
      const int c = tiles[i] % columns_, r = tiles[i] / columns_;
      if (!tile(c, r)->shownIn(image, tileRect(c, r).topLeft()))
        differs.store(true, std::memory_order_relaxed);
    }
  });
  return differs;
}

// Takes over the other grid's tiles wherever the pixels are equal, so that duplicates can be
// freed. Both grids must have the same size. Returns whether any tile still differs.
bool TileGrid::shareEqualTiles(const TileGrid& other) {
  wait();
  other.wait();
  bool differs = false;
  for (int r = 0; r < rows(); ++r) {
    if (sharesRow(other, r)) continue;
    // Rows may be shared with other grids, so the exchange is made in a copy.
    auto row = std::make_shared<Row>(*rows_[r]);
    bool rowDiffers = false;
    for (int c = 0; c < columns_; ++c) {
      TilePtr& mine = (*row)[c];
      const TilePtr& theirs = other.tile(c, r);
      if (mine == theirs) continue;
      bool equal = true;
      for (int y = 0; y < mine->height() && equal; ++y)
        equal = std::memcmp(mine->row(y), theirs->row(y), rowBytes(mine->width())) == 0;
      if (equal)
        mine = theirs;
      else
        rowDiffers = true;
    }
    // A row found equal throughout becomes the other grid's own row, which also lets later
    // comparisons skip it by its pointer.
    rows_[r] = rowDiffers ? std::shared_ptr<const Row>(std::move(row)) : other.rows_[r];
    differs = differs || rowDiffers;
  }
  return differs;
}

// The image must already show the grid given as shown: tiles common to both are not written. The
// result is one rectangle around all the written tiles, so it may cover unchanged ones between
// them, and it is null when nothing was written.
QRect TileGrid::writeChanges(QImage& image, const TileGrid& shown) const {
  QRect written;
  for (int r = 0; r < rows(); ++r) {
    if (sharesRow(shown, r)) continue;
    for (int c = 0; c < columns_; ++c) {
      if (tile(c, r) == shown.tile(c, r)) continue;
      const QRect area = tileRect(c, r);
      tile(c, r)->writeTo(image, area.topLeft());
      written |= area;
    }
  }
  return written;
}

QImage TileGrid::toImage() const {
  if (isNull()) return {};
  QImage image = allocatePixels(size_.width(), size_.height());
  // Without memory for the pixels the caller gets a null image, as for a null grid.
  if (image.isNull()) return image;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < columns_; ++c) tile(c, r)->writeTo(image, tileRect(c, r).topLeft());
  return image;
}

qint64 TileGrid::overheadApartFrom(const TileGrid* shared) const {
  qint64 bytes = static_cast<qint64>(rows() * sizeof(rows_[0]));
  // Rows can be matched by position only when both grids have the same size; otherwise each row is
  // counted as this grid's own.
  const bool comparable = !making_ && shared && shared->size_ == size_;
  for (int r = 0; r < rows(); ++r)
    if (!comparable || !sharesRow(*shared, r))
      bytes += static_cast<qint64>(columns_ * sizeof(TilePtr)) + 48;
  return bytes;
}

}  // namespace pm
