#pragma once

#include <QImage>
#include <QSize>
#include <functional>

namespace pm {

// The rows of a picture as an encoder takes them, one at a time, whatever
// holds the pixels: an image, or the tiles of a recorded state, which are
// put together a band at a time so the picture is never copied whole.
class PictureRows {
 public:
  virtual ~PictureRows() = default;
  virtual QSize size() const = 0;
  // Row y (0 <= y < height) as 32-bit pixels, opaque or not: the fourth byte
  // is never written to a file. Valid until the next call.
  virtual const QRgb* row(int y) = 0;
};

// Told after each row an encoder has taken, with the number taken so far;
// false stops the encoder there (the save was cancelled).
using RowsTaken = std::function<bool(int rows)>;

// The rows of an image, read in place where it is 32-bit; any other format
// is converted once (and `size` is empty when that copy cannot be had).
class ImageRows final : public PictureRows {
 public:
  explicit ImageRows(const QImage& image);
  QSize size() const override { return image_.size(); }
  const QRgb* row(int y) override { return reinterpret_cast<const QRgb*>(image_.constScanLine(y)); }

 private:
  QImage image_;
};

}  // namespace pm
