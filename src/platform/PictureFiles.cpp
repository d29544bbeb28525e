#include "platform/PictureFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/BitmapDecoder.h"
#include "platform/FileKinds.h"
#include "platform/GifExtent.h"
#include "platform/GifFrameData.h"
#include "platform/JpegDecoder.h"
#include "platform/PictureReasons.h"
#include "platform/PictureRows.h"
#include "platform/PixelStore.h"
#include "platform/PngDecoder.h"
#include "platform/WholeFileWrite.h"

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

// Qt's allocation limit is in mebibytes. A decoder may hold up to 8 bytes a
// pixel (16 bits a channel) before the picture becomes ours, so the limit
// allows that much for the largest picture we accept.
int allocationLimitMiB(PictureLimits limits) {
  const long long bytes = limits.maxPixels * 8;
  return static_cast<int>(
      std::min<long long>((bytes + (1 << 20) - 1) >> 20, std::numeric_limits<int>::max()));
}

QString notAPictureReason() {
  return QCoreApplication::translate(
      "PictureReasons",
      "The file is not a picture in a format this program reads (such as BMP, GIF, JPEG or PNG).");
}

// A GIF decodes to its logical screen, or to its first frame where the
// screen is 0 x 0; both are checked before anything is decoded. The reader's
// own size is only the frame's.
QString gifSizeProblem(QIODevice& device, PictureLimits limits) {
  constexpr qint64 kLookAhead = 64 << 10;  // past a long comment to the first frame
  const std::optional<GifExtent> extent = gifExtent(device.peek(kLookAhead));
  if (!extent) return {};
  if (!extent->screen.isEmpty())
    if (QString problem = sizeProblem(extent->screen, limits); !problem.isEmpty()) return problem;
  if (extent->firstFrame) return sizeProblem(*extent->firstFrame, limits);
  return {};
}

// Pictures the decoder hands over as RGB32 are read into a store of ours,
// which the decoder fills in place; others come in whatever the decoder
// makes and are converted once by the document.
QImage storeFor(const QImageReader& reader, QSize rawSize) {
  if (!rawSize.isValid() || reader.imageFormat() != QImage::Format_RGB32) return {};
  return allocatePixels(rawSize.width(), rawSize.height());
}

PictureRead readWithQt(QIODevice& device, PictureLimits limits) {
  QImageReader reader(&device);
  reader.setDecideFormatFromContent(true);
  // Photographs carry the way the camera was held; they open upright.
  reader.setAutoTransform(true);
  if (!reader.canRead()) return {{}, notAPictureReason()};
  // Known before the read only: the reader forgets it afterwards.
  const QByteArray format = reader.format();
  if (format == "gif")
    if (QString problem = gifSizeProblem(device, limits); !problem.isEmpty()) return {{}, problem};
  const QSize rawSize = reader.size();
  QSize declared = rawSize;
  if (reader.transformation() & QImageIOHandler::TransformationRotate90) declared.transpose();
  if (declared.isValid())
    if (QString problem = sizeProblem(declared, limits); !problem.isEmpty()) return {{}, problem};

  // Qt's default allocation limit refuses pictures far below our own limit.
  QImageReader::setAllocationLimit(allocationLimitMiB(limits));
  QImage picture = storeFor(reader, rawSize);
  if (!reader.read(&picture) || picture.isNull()) {
    if (declared.isValid() && QImage(declared, QImage::Format_RGB32).isNull())
      return {{}, notEnoughMemoryReason(declared)};
    return {{}, damagedReason()};
  }
  if (!withinLimits(picture.size(), limits)) return {{}, tooLargeReason(picture.size(), limits)};
  return {std::move(picture), {}};
}

QString gifShortfallSentence(const GifFrameData& frame) {
  const qint64 all = qint64{frame.size.width()} * frame.size.height();
  if (frame.interlaced)
    return QCoreApplication::translate(
               "PictureReasons", "Only %1 % of its pixels could be read, spread over the picture.")
        .arg(frame.pixels * 100 / all);
  return QCoreApplication::translate("PictureReasons",
                                     "Only the top %1 of its %2 rows could be read.")
      .arg(frame.pixels / frame.size.width())
      .arg(frame.size.height());
}

// Qt's GIF reader makes a whole picture of a file cut short, silently; the
// file's blocks say how much of the frame it really holds.
PictureRead readGif(QIODevice& device, PictureLimits limits) {
  std::optional<GifFrameData> frame;
  if (!device.isSequential()) {
    const qint64 start = device.pos();
    frame = gifFirstFrameData(device);
    device.seek(start);
  }
  const bool cut = frame && frame->cutShort &&
                   frame->pixels < qint64{frame->size.width()} * frame->size.height();
  if (cut && frame->pixels == 0) return {{}, damagedReason()};
  PictureRead read = readWithQt(device, limits);
  if (read.ok() && cut) read.incomplete = gifShortfallSentence(*frame);
  return read;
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

// The bitmap bytes of the picture, handed to `write` in pieces; stops at the
// first piece it refuses, or where `taken` says stop.
enum class Encoded { Whole, Refused, Stopped };

Encoded encodeBitmapTo(PictureRows& rows, const ByteSink& write, const RowsTaken& taken) {
  const int width = rows.size().width();
  const int height = rows.size().height();
  uchar header[kHeaderBytes];
  putHeader(header, width, height);
  if (!write(reinterpret_cast<const char*>(header), kHeaderBytes)) return Encoded::Refused;

  const qint64 stride = rowStride(width);
  const int rowsPerBlock = static_cast<int>(std::max<qint64>(1, kBlockBytes / stride));
  // Zero-filled once: the padding bytes at the end of each row are never
  // written over and stay zero.
  std::vector<uchar> block(static_cast<size_t>(stride * std::min(rowsPerBlock, height)), 0);
  int done = 0;
  for (int y = height - 1; y >= 0;) {
    const int count = std::min(rowsPerBlock, y + 1);
    for (int i = 0; i < count; ++i, --y) {
      const QRgb* src = rows.row(y);
      uchar* out = block.data() + static_cast<size_t>(i * stride);
      for (int x = 0; x < width; ++x, out += 3) {
        const QRgb p = src[x];
        out[0] = static_cast<uchar>(p);        // blue
        out[1] = static_cast<uchar>(p >> 8);   // green
        out[2] = static_cast<uchar>(p >> 16);  // red
      }
    }
    if (!write(reinterpret_cast<const char*>(block.data()), count * stride))
      return Encoded::Refused;
    done += count;
    if (taken && !taken(done)) return Encoded::Stopped;
  }
  return Encoded::Whole;
}

}  // namespace

void ignoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

qint64 bitmapFileSize(int width, int height) { return kHeaderBytes + rowStride(width) * height; }

PictureRead stoppedRead() {
  PictureRead read{
      {}, QCoreApplication::translate("PictureReasons", "The reading of the picture was stopped.")};
  read.cancelled = true;
  return read;
}

PictureRead readPicture(QIODevice& device, PictureLimits limits, const ReadProgress& progress) {
  const QByteArray firstBytes = device.peek(8);
  if (firstBytes.isEmpty())
    return {{}, QCoreApplication::translate("PictureReasons", "The file is empty.")};
  if (looksLikeBitmap(firstBytes)) {
    PictureRead read = decodeBitmap(device, limits);
    read.type = PictureType::Bitmap;
    return read;
  }
  if (looksLikeJpeg(firstBytes)) return decodeJpeg(device, limits, progress);
  if (looksLikePng(firstBytes)) return decodePng(device, limits, progress);
  if (firstBytes.startsWith("GI")) return readGif(device, limits);
  return readWithQt(device, limits);
}

PictureRead readPicture(const QString& path, PictureLimits limits, const ReadProgress& progress) {
  if (QString problem = pathNameProblem(path); !problem.isEmpty()) return {{}, problem};
  const QByteArray local = QFile::encodeName(path);
  struct stat info {};
  if (stat(local.constData(), &info) != 0) return {{}, openErrorReason(errno)};
  if (!S_ISREG(info.st_mode)) return {{}, fileKindReason(info.st_mode)};
  // Opening a pipe for reading waits for a writer; without waiting, the
  // descriptor itself says what it is, even if the path changed since.
  const int fd = ::open(local.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return {{}, openErrorReason(errno)};
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return {{},
            QCoreApplication::translate("PictureReasons", "The file cannot be read: %1.")
                .arg(file.errorString())};
  }
  if (fstat(fd, &info) != 0) return {{}, openErrorReason(errno)};
  if (!S_ISREG(info.st_mode)) return {{}, fileKindReason(info.st_mode)};
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  if (info.st_size == 0)
    return {{}, QCoreApplication::translate("PictureReasons", "The file is empty.")};
  return readPicture(file, limits, progress);
}

bool encodeBitmap(const QImage& image, QIODevice& device) {
  if (image.isNull()) return false;
  ImageRows rows(image);
  if (rows.size().isEmpty()) return false;
  return encodeBitmapTo(rows,
                        [&device](const char* bytes, qint64 size) {
                          return device.write(bytes, size) == size;
                        },
                        {}) == Encoded::Whole;
}

QString writeBitmap(PictureRows& rows, const QString& path, const RowsTaken& taken) {
  const QSize size = rows.size();
  if (size.isEmpty())
    return QCoreApplication::translate("PictureReasons", "There is no image to write.");
  if (bitmapFileSize(size.width(), size.height()) > std::numeric_limits<std::uint32_t>::max())
    return QCoreApplication::translate("PictureReasons",
                                       "The image is too large for a bitmap file.");

  return writeWholeFile(path, [&](const ByteSink& write) {
    switch (encodeBitmapTo(rows, write, taken)) {
      case Encoded::Whole:
        return QString();
      case Encoded::Stopped:
        return QCoreApplication::translate("PictureReasons", "The save was cancelled.");
      case Encoded::Refused:
        break;
    }
    return QCoreApplication::translate("PictureReasons", "The file could not be written.");
  });
}

QString writeBitmap(const QImage& image, const QString& path) {
  if (image.isNull())
    return QCoreApplication::translate("PictureReasons", "There is no image to write.");
  ImageRows rows(image);
  if (rows.size().isEmpty())
    return QCoreApplication::translate("PictureReasons",
                                       "There is not enough memory to write the picture.");
  return writeBitmap(rows, path, {});
}

}  // namespace pm
