/*
 * Builds the new canvas as a separate image: canvasOffset places the old picture, and
 * resizedCanvas clips it to the canvas, copies the visible part row by row and fills the rest.
 */
#include "image/CanvasSize.h"

#include <algorithm>
#include <cstring>

#include "platform/PixelStore.h"

namespace pm {

QPoint canvasOffset(QSize from, QSize to, Anchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  // Place 0, 1 or 2 takes none, half or all of the difference. Division truncates toward zero: 5
  // to 2 centred gives -3 / 2 = -1, cutting one column left and two right.
  auto place = [](int place, int old, int now) { return place * (now - old) / 2; };
  return {place(column, from.width(), to.width()), place(row, from.height(), to.height())};
}

QImage resizedCanvas(const QImage& source, QSize size, Anchor anchor, QRgb fill) {
  if (size.isEmpty()) return QImage();
  // Source and result must share one 32-bit format, since rows are copied as raw bytes.
  const QImage::Format format =
      source.isNull() || source.depth() != 32 ? QImage::Format_RGB32 : source.format();
  QImage result = allocatePixels(size.width(), size.height(), format);
  if (result.isNull() || source.isNull()) {
    if (!result.isNull()) result.fill(fill);
    return result;
  }
  const QImage from = source.depth() == 32 ? source : source.convertToFormat(format);
  const QPoint at = canvasOffset(from.size(), size, anchor);
  // The old picture's columns and rows that land on the new canvas.
  const int x0 = std::max(0, -at.x());
  const int x1 = std::min(from.width(), size.width() - at.x());
  const int y0 = std::max(0, -at.y());
  const int y1 = std::min(from.height(), size.height() - at.y());
  for (int y = 0; y < size.height(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    const int sy = y - at.y();
    // Rows without old pixels are all fill; past here the copy length is positive.
    if (sy < y0 || sy >= y1 || x1 <= x0) {
      std::fill(out, out + size.width(), fill);
      continue;
    }
    const int left = x0 + at.x();
    const int right = x1 + at.x();
    std::fill(out, out + left, fill);
    std::memcpy(out + left, from.constScanLine(sy) + qsizetype{x0} * 4,
                static_cast<std::size_t>(x1 - x0) * 4);
    std::fill(out + right, out + size.width(), fill);
  }
  return result;
}

}  // namespace pm
