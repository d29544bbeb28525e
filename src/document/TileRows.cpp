/*
 * Copies one row of tiles at a time into a band as wide as the picture and serves scan lines from
 * it. The band is reused, so a returned row holds only until a row of another band is asked for.
 */
#include "document/TileRows.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace pm {

TileRows::TileRows(TileGrid grid) : grid_(std::move(grid)) {
  if (!grid_.isNull())
    band_ = QImage(grid_.size().width(), std::min(kTileSize, grid_.size().height()),
                   QImage::Format_RGB32);
}

const QRgb* TileRows::row(int y) {
  const int tileRow = y / kTileSize;
  if (tileRow != bandRow_) putBandTogether(tileRow);
  return reinterpret_cast<const QRgb*>(band_.constScanLine(y - tileRow * kTileSize));
}

void TileRows::putBandTogether(int tileRow) {
  for (int column = 0; column < grid_.columns(); ++column) {
    const Tile& tile = *grid_.tile(column, tileRow);
    const int left = column * kTileSize;
    const auto bytes = static_cast<std::size_t>(tile.width()) * sizeof(QRgb);
    for (int y = 0; y < tile.height(); ++y)
      std::memcpy(reinterpret_cast<QRgb*>(band_.scanLine(y)) + left, tile.row(y), bytes);
  }
  bandRow_ = tileRow;
}

}  // namespace pm
