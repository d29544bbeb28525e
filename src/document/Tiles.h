#pragma once

#include <QImage>
#include <QRect>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace pm {

// Recorded images are cut into square tiles of this many pixels a side; a
// change costs the tiles it touched, whatever the size of the image.
inline constexpr int kTileSize = 64;

// Tiles along a side of this many pixels, the last one partly filled.
constexpr int tilesAcross(int side) { return (side + kTileSize - 1) / kTileSize; }

// The bytes of the tiles one document has made and that are still held
// somewhere (by a state, the undo copy or the record of the image): what
// dropping states can give back.
struct TileMeter {
  std::atomic<qint64> bytes{0};
};

// One tile's pixels, never changed once made: states share a tile for as
// long as its pixels stay the same.
class Tile {
 public:
  Tile(const QImage& image, QPoint at, QSize size, std::shared_ptr<TileMeter> meter);
  ~Tile();
  Tile(const Tile&) = delete;
  Tile& operator=(const Tile&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const QRgb* row(int y) const { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_; }
  qint64 bytes() const { return qint64{width_} * height_ * 4; }
  // Whether the image shows exactly these pixels with the tile's corner at `at`.
  bool shownIn(const QImage& image, QPoint at) const;
  void writeTo(QImage& image, QPoint at) const;

 private:
  int width_;
  int height_;
  struct SlotReturn {
    void operator()(QRgb* slot) const;
  };
  std::unique_ptr<QRgb, SlotReturn> pixels_;
  std::shared_ptr<TileMeter> meter_;
};

using TilePtr = std::shared_ptr<const Tile>;

// An image kept as a grid of shared tiles. Each row of the grid is shared as
// a whole too, so a record that touched a few rows of tiles costs a few rows
// of pointers, not a pointer per tile of the image.
//
// A grid may be made on another thread while its maker goes on (`later`):
// its size is known at once, and the first look at its tiles waits until
// they are made. Copies of a grid may go to other threads; one copy is used
// by one thread at a time.
class TileGrid {
 public:
  TileGrid() = default;

  // The image, every tile a fresh copy.
  static TileGrid of(const QImage& image, const std::shared_ptr<TileMeter>& meter);
  // The grid `make` returns, made on a thread of its own that gives way to
  // the rest of the program; `size` is the size it will have. What `make` holds (the image it
  // copies, as a rule) is let go as soon as it returns. Should no thread be had, it is made here.
  static TileGrid later(QSize size, std::function<TileGrid()> make);
  // Waits until the tiles of a grid made `later` are made (at once for any
  // other grid). A failure to make them (no memory) is thrown here, and at
  // every look at the tiles.
  void wait() const {
    if (making_) settle();
  }

  QSize size() const { return size_; }
  bool isNull() const { return size_.isEmpty(); }
  int columns() const { return columns_; }
  int rows() const { return isNull() ? 0 : tilesAcross(size_.height()); }
  const TilePtr& tile(int column, int row) const {
    wait();
    return (*rows_[row])[column];
  }
  // Whether two grids of the same size hold the same row of tile pointers
  // (and so the same pixels there).
  bool sharesRow(const TileGrid& other, int row) const {
    wait();
    other.wait();
    return rows_[row] == other.rows_[row];
  }
  QRect tileRect(int column, int row) const;

  // This grid with the listed tiles (row * columns + column) taken from the
  // image where its pixels there differ; every other tile is shared. The
  // image has the grid's size.
  TileGrid updated(const QImage& image, const std::vector<int>& tiles,
                   const std::shared_ptr<TileMeter>& meter) const;
  // Whether the image (of the grid's size) differs from the grid in any of
  // the listed tiles; the tiles are looked at on every core, and the look
  // stops at the first that differs.
  bool differsIn(const QImage& image, const std::vector<int>& tiles) const;
  // This grid with every tile it holds apart from `other` (same size) but
  // whose pixels equal other's taken from `other`, so that equal pixels are
  // shared. Returns whether any tile still differs.
  bool shareEqualTiles(const TileGrid& other);
  // Whether this grid holds exactly the tiles of `other`, and so its pixels;
  // looked at without waiting: a grid still being made counts as another.
  bool holdsTheTilesOf(const TileGrid& other) const;

  // Writes into the image (of the grid's size) each tile that `shown`, the
  // grid of what the image shows now, does not share; returns the area
  // written.
  QRect writeChanges(QImage& image, const TileGrid& shown) const;
  // A fresh image of the grid's pixels; null when the store cannot be had.
  QImage toImage() const;
  // The bytes of pointers this grid holds on its own, apart from `shared`.
  // A grid still being made counts every row as its own, without waiting:
  // at most a row of pointers a row of tiles too many.
  qint64 overheadApartFrom(const TileGrid* shared) const;

 private:
  using Row = std::vector<TilePtr>;
  struct Making;
  void settle() const;

  QSize size_;
  int columns_ = 0;
  // Filled in by settle() once a grid made later is ready.
  mutable std::vector<std::shared_ptr<const Row>> rows_;
  mutable std::shared_ptr<Making> making_;
};

}  // namespace pm
