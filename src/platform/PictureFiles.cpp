#include "platform/PictureFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace pm {

namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;
constexpr int kHeaderBytes = kFileHeaderBytes + kInfoHeaderBytes;
// 96 dots per inch, the screen resolution the images are painted at.
constexpr std::uint32_t kPixelsPerMetre = 3780;
// Rows are converted and written in blocks of about this size: large enough
// to bypass the device's own small buffer, small enough to stay in cache.
constexpr qint64 kBlockBytes = 1 << 20;

qint64 rowStride(int width) { return (static_cast<qint64>(width) * 3 + 3) & ~qint64{3}; }

bool withinLimits(QSize size, PictureLimits limits) {
  return size.width() <= limits.maxSide && size.height() <= limits.maxSide &&
         static_cast<long long>(size.width()) * size.height() <= limits.maxPixels;
}

QString tooLargeReason(QSize size, PictureLimits limits) {
  return QStringLiteral(
             "The picture is %1 x %2 pixels, larger than this program can hold: at most %3 "
             "pixels a side and %4 million pixels in all.")
      .arg(size.width())
      .arg(size.height())
      .arg(limits.maxSide)
      .arg(limits.maxPixels / 1'000'000);
}

QString damagedReason() { return QStringLiteral("The picture is damaged or incomplete."); }

// Qt's allocation limit is in mebibytes. A decoder may hold up to 8 bytes a
// pixel (16 bits a channel) before the picture becomes ours, so the limit
// allows that much for the largest picture we accept.
int allocationLimitMiB(PictureLimits limits) {
  const long long bytes = limits.maxPixels * 8;
  return static_cast<int>(
      std::min<long long>((bytes + (1 << 20) - 1) >> 20, std::numeric_limits<int>::max()));
}

std::uint32_t le32(const QByteArray& b, int at) {
  return qFromLittleEndian<std::uint32_t>(b.constData() + at);
}
std::uint16_t le16(const QByteArray& b, int at) {
  return qFromLittleEndian<std::uint16_t>(b.constData() + at);
}

// What a bitmap's own headers say about its pixel rows.
struct BitmapLayout {
  QSize size;  // rows may be stored top-down; the height here is positive
  qint64 dataOffset = 0;
  qint64 stride = 0;  // bytes a row, with padding; 0 when rows are compressed
  qint64 lastRowBytes = 0;
};

std::optional<BitmapLayout> bitmapLayout(const QByteArray& h) {
  if (h.size() < 26 || h[0] != 'B' || h[1] != 'M') return std::nullopt;
  BitmapLayout layout;
  layout.dataOffset = le32(h, 10);
  const std::uint32_t infoSize = le32(h, 14);
  qint64 width = 0, height = 0;
  int bitsPerPixel = 0;
  std::uint32_t compression = 0;
  if (infoSize == 12) {
    width = le16(h, 18);
    height = le16(h, 20);
    bitsPerPixel = le16(h, 24);
  } else if (infoSize >= 40 && h.size() >= 34) {
    width = static_cast<std::int32_t>(le32(h, 18));
    height = static_cast<std::int32_t>(le32(h, 22));
    bitsPerPixel = le16(h, 28);
    compression = le32(h, 30);
  } else {
    return std::nullopt;
  }
  if (height < 0) height = -height;
  if (width <= 0 || height == 0 || width > std::numeric_limits<int>::max() ||
      height > std::numeric_limits<int>::max())
    return std::nullopt;
  layout.size = QSize(static_cast<int>(width), static_cast<int>(height));
  // Only plain and bit-field rows have a size known from the header.
  if ((compression == 0 || compression == 3) && bitsPerPixel > 0 && bitsPerPixel <= 32) {
    const qint64 rowBits = width * bitsPerPixel;
    layout.stride = (rowBits + 31) / 32 * 4;
    layout.lastRowBytes = (rowBits + 7) / 8;
  }
  return layout;
}

// Qt's bitmap reader fills what it finds and keeps quiet about rows missing
// from a cut-off file, so an uncompressed bitmap is measured against its own
// header. Some writers leave out the padding of the last row; that loses
// nothing and passes.
bool bitmapComplete(const BitmapLayout& layout, qint64 fileSize) {
  if (layout.stride == 0) return true;  // compressed: left to the reader
  const qint64 needed =
      layout.dataOffset + layout.stride * (layout.size.height() - 1) + layout.lastRowBytes;
  return fileSize >= needed;
}

void putHeader(uchar* h, int width, int height) {
  const qint64 imageBytes = rowStride(width) * height;
  const auto put32 = [&](int at, std::uint32_t v) { qToLittleEndian(v, h + at); };
  const auto put16 = [&](int at, std::uint16_t v) { qToLittleEndian(v, h + at); };
  std::fill(h, h + kHeaderBytes, uchar{0});
  h[0] = 'B';
  h[1] = 'M';
  put32(2, static_cast<std::uint32_t>(kHeaderBytes + imageBytes));
  put32(10, kHeaderBytes);
  put32(14, kInfoHeaderBytes);
  put32(18, static_cast<std::uint32_t>(width));
  put32(22, static_cast<std::uint32_t>(height));  // positive: rows run bottom-up
  put16(26, 1);                                   // planes
  put16(28, 24);                                  // bits per pixel
  put32(30, 0);                                   // no compression
  put32(34, static_cast<std::uint32_t>(imageBytes));
  put32(38, kPixelsPerMetre);
  put32(42, kPixelsPerMetre);
}

QString writeFailure(const QFileDevice& file) {
  const QString reason = file.errorString();
  if (reason.isEmpty() || reason == QStringLiteral("Unknown error"))
    return QStringLiteral("The file could not be written.");
  return reason + QLatin1Char('.');
}

}  // namespace

qint64 bitmapFileSize(int width, int height) { return kHeaderBytes + rowStride(width) * height; }

PictureRead readPicture(const QString& path, PictureLimits limits) {
  const QFileInfo info(path);
  if (!info.exists()) return {{}, QStringLiteral("The file does not exist.")};
  if (info.isDir()) return {{}, QStringLiteral("It is a folder, not a file.")};

  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {{}, QStringLiteral("The file cannot be read: %1.").arg(file.errorString())};
  const qint64 fileSize = file.size();
  if (fileSize == 0 && info.isFile()) return {{}, QStringLiteral("The file is empty.")};
  // Taken before the reader moves through the file.
  const QByteArray header = file.peek(kHeaderBytes);

  QImageReader reader(&file);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead())
    return {{},
            QStringLiteral("The file is not a picture in a format this program reads (such as "
                           "BMP, GIF, JPEG or PNG).")};
  const std::optional<BitmapLayout> bitmap =
      reader.format() == "bmp" ? bitmapLayout(header) : std::nullopt;
  // The reader declines to give the size of some pictures it would refuse
  // anyway; a bitmap's own header still tells the user why.
  QSize declared = reader.size();
  if (!declared.isValid() && bitmap) declared = bitmap->size;
  if (declared.isValid() && !withinLimits(declared, limits))
    return {{}, tooLargeReason(declared, limits)};
  if (bitmap && info.isFile() && !bitmapComplete(*bitmap, fileSize)) return {{}, damagedReason()};

  // Qt's default allocation limit refuses pictures far below our own limit.
  QImageReader::setAllocationLimit(allocationLimitMiB(limits));
  QImage picture = reader.read();
  if (picture.isNull()) {
    if (declared.isValid() && QImage(declared, QImage::Format_RGB32).isNull())
      return {{},
              QStringLiteral("There is not enough memory for a picture of %1 x %2 pixels.")
                  .arg(declared.width())
                  .arg(declared.height())};
    return {{}, damagedReason()};
  }
  if (!withinLimits(picture.size(), limits)) return {{}, tooLargeReason(picture.size(), limits)};
  return {std::move(picture), {}};
}

bool encodeBitmap(const QImage& source, QIODevice& device) {
  if (source.isNull()) return false;
  // The document's pixels are always 32-bit; anything else is converted once.
  const bool direct =
      source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32;
  const QImage converted = direct ? QImage() : source.convertToFormat(QImage::Format_RGB32);
  const QImage& image = direct ? source : converted;
  if (image.isNull()) return false;

  const int width = image.width();
  const int height = image.height();
  uchar header[kHeaderBytes];
  putHeader(header, width, height);
  if (device.write(reinterpret_cast<const char*>(header), kHeaderBytes) != kHeaderBytes)
    return false;

  const qint64 stride = rowStride(width);
  const int rowsPerBlock = static_cast<int>(std::max<qint64>(1, kBlockBytes / stride));
  // Zero-filled once: the padding bytes at the end of each row are never
  // written over and stay zero.
  std::vector<uchar> block(static_cast<size_t>(stride * std::min(rowsPerBlock, height)), 0);
  for (int y = height - 1; y >= 0;) {
    const int rows = std::min(rowsPerBlock, y + 1);
    for (int i = 0; i < rows; ++i, --y) {
      const auto* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      uchar* out = block.data() + static_cast<size_t>(i * stride);
      for (int x = 0; x < width; ++x, out += 3) {
        const QRgb p = src[x];
        out[0] = static_cast<uchar>(p);        // blue
        out[1] = static_cast<uchar>(p >> 8);   // green
        out[2] = static_cast<uchar>(p >> 16);  // red
      }
    }
    const qint64 bytes = rows * stride;
    if (device.write(reinterpret_cast<const char*>(block.data()), bytes) != bytes) return false;
  }
  return true;
}

QString writeBitmap(const QImage& image, const QString& path) {
  if (image.isNull()) return QStringLiteral("There is no image to write.");
  if (bitmapFileSize(image.width(), image.height()) > std::numeric_limits<std::uint32_t>::max())
    return QStringLiteral("The image is too large for a bitmap file.");

  const QFileInfo target(path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    // A device or a pipe is written in place: renaming a finished file over
    // it would replace the device itself with a plain file.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return writeFailure(file);
    if (!encodeBitmap(image, file)) return writeFailure(file);
    return {};
  }

  // The new file is written beside the old one and renamed over it only when
  // complete, so a failed write leaves the old file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return writeFailure(file);
  if (!encodeBitmap(image, file)) {
    const QString reason = writeFailure(file);
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return writeFailure(file);
  return {};
}

}  // namespace pm
