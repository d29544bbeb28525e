#pragma once

#include <QImage>

#include "document/Tiles.h"
#include "platform/PictureRows.h"

namespace pm {

// The rows of a tile grid, for an encoder on any thread: each row of tiles
// is put together in one band when its first row is asked for, so writing
// a picture from its tiles costs one band of memory, not a second image.
// Rows are best taken in order, top down or bottom up.
class TileRows final : public PictureRows {
 public:
  explicit TileRows(TileGrid grid);
  // Empty when the band's memory cannot be had.
  QSize size() const override { return band_.isNull() ? QSize() : grid_.size(); }
  const QRgb* row(int y) override;

 private:
  void putBandTogether(int tileRow);

  TileGrid grid_;
  QImage band_;
  int bandRow_ = -1;
};

}  // namespace pm
