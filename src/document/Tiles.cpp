#include "document/Tiles.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "document/TileSlabs.h"
#include "platform/PixelStore.h"

namespace pm {

namespace {

std::size_t rowBytes(int width) { return static_cast<std::size_t>(width) * sizeof(QRgb); }

const QRgb* imageRow(const QImage& image, int y, int x) {
  return reinterpret_cast<const QRgb*>(image.constScanLine(y)) + x;
}

// A slot for a tile's pixels; like any allocation, it throws when there is
// no memory.
QRgb* tileSlot(QSize size) {
  if (static_cast<std::size_t>(size.width()) * size.height() > tileslabs::kSlotPixels)
    throw std::bad_alloc();
  QRgb* slot = tileslabs::take();
  if (!slot) throw std::bad_alloc();
  return slot;
}

}  // namespace

static_assert(std::size_t{kTileSize} * kTileSize == tileslabs::kSlotPixels);

void Tile::SlotReturn::operator()(QRgb* slot) const { tileslabs::give(slot); }

Tile::Tile(const QImage& image, QPoint at, QSize size, std::shared_ptr<TileMeter> meter)
    : width_(size.width()),
      height_(size.height()),
      pixels_(tileSlot(size)),
      meter_(std::move(meter)) {
  for (int y = 0; y < height_; ++y)
    std::memcpy(pixels_.get() + static_cast<std::ptrdiff_t>(y) * width_,
                imageRow(image, at.y() + y, at.x()), rowBytes(width_));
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

QRect TileGrid::tileRect(int column, int row) const {
  const int x = column * kTileSize, y = row * kTileSize;
  return {x, y, std::min(kTileSize, size_.width() - x), std::min(kTileSize, size_.height() - y)};
}

TileGrid TileGrid::of(const QImage& image, const std::shared_ptr<TileMeter>& meter) {
  TileGrid grid;
  grid.size_ = image.isNull() ? QSize(0, 0) : image.size();
  if (grid.size_.isEmpty()) return grid;
  grid.columns_ = (grid.size_.width() + kTileSize - 1) / kTileSize;
  const int rows = (grid.size_.height() + kTileSize - 1) / kTileSize;
  grid.rows_.reserve(rows);
  for (int r = 0; r < rows; ++r) {
    auto row = std::make_shared<Row>();
    row->reserve(grid.columns_);
    for (int c = 0; c < grid.columns_; ++c) {
      const QRect area = grid.tileRect(c, r);
      row->push_back(std::make_shared<const Tile>(image, area.topLeft(), area.size(), meter));
    }
    grid.rows_.push_back(std::move(row));
  }
  return grid;
}

TileGrid TileGrid::updated(const QImage& image, const std::vector<int>& tiles,
                           const std::shared_ptr<TileMeter>& meter) const {
  TileGrid next = *this;
  // Each row is copied once, before its first tile changes.
  std::shared_ptr<Row> copied;
  int copiedRow = -1;
  std::vector<int> order(tiles);
  std::sort(order.begin(), order.end());
  for (const int index : order) {
    const int r = index / columns_, c = index % columns_;
    const QRect area = tileRect(c, r);
    const TilePtr& old = tile(c, r);
    if (old->shownIn(image, area.topLeft())) continue;
    if (copiedRow != r) {
      copied = std::make_shared<Row>(*next.rows_[r]);
      next.rows_[r] = copied;
      copiedRow = r;
    }
    (*copied)[c] = std::make_shared<const Tile>(image, area.topLeft(), area.size(), meter);
  }
  return next;
}

bool TileGrid::shareEqualTiles(const TileGrid& other) {
  bool differs = false;
  for (int r = 0; r < rows(); ++r) {
    if (sharesRow(other, r)) continue;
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
    rows_[r] = rowDiffers ? std::shared_ptr<const Row>(std::move(row)) : other.rows_[r];
    differs = differs || rowDiffers;
  }
  return differs;
}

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
  if (image.isNull()) return image;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < columns_; ++c) tile(c, r)->writeTo(image, tileRect(c, r).topLeft());
  return image;
}

qint64 TileGrid::overheadApartFrom(const TileGrid* shared) const {
  qint64 bytes = static_cast<qint64>(rows_.size() * sizeof(rows_[0]));
  const bool comparable = shared && shared->size_ == size_;
  for (int r = 0; r < rows(); ++r)
    if (!comparable || !sharesRow(*shared, r))
      bytes += static_cast<qint64>(columns_ * sizeof(TilePtr)) + 48;
  return bytes;
}

}  // namespace pm
