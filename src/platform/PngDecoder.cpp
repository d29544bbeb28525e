#include "platform/PngDecoder.h"

#include <png.h>

#include <QCoreApplication>
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include "platform/PictureReasons.h"
#include "platform/PixelStore.h"

namespace pm {

namespace {

constexpr size_t kInputBlock = 256 << 10;
constexpr png_byte kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Everything libpng's callbacks reach.
struct Reader {
  QIODevice* device = nullptr;
  std::vector<png_byte> block;
  size_t at = 0;
  size_t end = 0;
};

// libpng asks for a few bytes at a time (a chunk's length, its type); the
// device is read in large blocks, and a long request goes straight through.
void readInput(png_structp png, png_bytep out, size_t count) {
  Reader& reader = *static_cast<Reader*>(png_get_io_ptr(png));
  while (count > 0) {
    if (reader.at == reader.end) {
      if (count >= reader.block.size()) {
        const qint64 got =
            reader.device->read(reinterpret_cast<char*>(out), static_cast<qint64>(count));
        if (got <= 0) png_error(png, "the file ends early");
        out += got;
        count -= static_cast<size_t>(got);
        continue;
      }
      const qint64 got = reader.device->read(reinterpret_cast<char*>(reader.block.data()),
                                             static_cast<qint64>(reader.block.size()));
      if (got <= 0) png_error(png, "the file ends early");
      reader.at = 0;
      reader.end = static_cast<size_t>(got);
    }
    const size_t n = std::min(count, reader.end - reader.at);
    std::memcpy(out, reader.block.data() + reader.at, n);
    reader.at += n;
    out += n;
    count -= n;
  }
}

// The user hears what went wrong in the program's own words, once.
void failed(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void warned(png_structp, png_const_charp) {}

// A PNG's rows are deflated, a filter byte and at least a bit a pixel each,
// and deflate shrinks nothing to less than 1/1032 of it: a file shorter than
// that cannot hold the picture it declares.
bool pngCanHold(QSize size, qint64 fileBytes) {
  constexpr qint64 kLargestDeflateRatio = 1032;
  const qint64 rows = qint64{size.height()} * (1 + (qint64{size.width()} + 7) / 8);
  return fileBytes < 0 || fileBytes * kLargestDeflateRatio >= rows;
}

// The store's layout for a file's pixels.
struct StoreLayout {
  QImage::Format format;
  int bytesPerPixel;
};

// libpng turns every kind of pixel into the store's own layout as it hands
// the rows out, so nothing is converted afterwards: 32-bit RGB, or 32-bit
// ARGB where the file has transparency. 16-bit channels are rounded to 8,
// except beside a 16-bit alpha: those pixels are kept whole, so composing
// them over the back colour rounds once, at the end.
StoreLayout askForStoreLayout(png_structp png, png_infop info) {
  const int colourType = png_get_color_type(png, info);
  const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  const bool wide = png_get_bit_depth(png, info) == 16;
  png_set_expand(png);  // palette to RGB, small greys to 8 bits, a transparent colour to alpha
  if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
  if (wide && alpha) {
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_swap(png);  // the file's channels are big-endian, the store's native
#endif
    return {QImage::Format_RGBA64, 8};
  }
  if (wide) png_set_scale_16(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(png);
  if (!alpha) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
#else
  if (alpha)
    png_set_swap_alpha(png);
  else
    png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
#endif
  return {alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32, 4};
}

// A failure inside libpng jumps back to the setjmp here, past every frame
// between; so nothing with a destructor may be alive in those frames or be
// made in this one after the setjmp. What needs one belongs to the caller.
bool decodeInto(png_structp png, png_infop info, qint64 fileBytes, PictureLimits limits,
                const ReadProgress& progress, QImage& picture, PictureRead& read) {
  if (setjmp(png_jmpbuf(png))) {
    read.error = damagedReason();
    return false;
  }
  png_read_info(png, info);
  const QSize size(static_cast<int>(png_get_image_width(png, info)),
                   static_cast<int>(png_get_image_height(png, info)));
  if (QString problem = sizeProblem(size, limits); !problem.isEmpty()) {
    read.error = problem;
    return false;
  }
  if (!pngCanHold(size, fileBytes)) {
    read.error = declaredTooLargeReason(size, fileBytes);
    return false;
  }
  const StoreLayout layout = askForStoreLayout(png, info);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) !=
      static_cast<size_t>(layout.bytesPerPixel) * static_cast<size_t>(size.width())) {
    read.error = damagedReason();
    return false;
  }
  picture = allocatePixels(size.width(), size.height(), layout.format);
  if (picture.isNull()) {
    read.error = notEnoughMemoryReason(size);
    return false;
  }
  // Each pass of an interlaced picture fills in more of the rows already in
  // the store, so every pass reads into the store itself.
  RowReports reports(progress, qint64{passes} * size.height());
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < size.height(); ++y) {
      png_read_row(png, picture.scanLine(y), nullptr);
      if (!reports.rowsDone(qint64{pass} * size.height() + y + 1)) {
        read.cancelled = true;
        return false;
      }
    }
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool looksLikePng(const QByteArray& firstBytes) {
  return firstBytes.size() >= 8 && std::memcmp(firstBytes.constData(), kSignature, 8) == 0;
}

PictureRead decodePng(QIODevice& device, PictureLimits limits, const ReadProgress& progress) {
  Reader reader;
  reader.device = &device;
  reader.block.resize(kInputBlock);
  const qint64 fileBytes = device.isSequential() ? -1 : device.size() - device.pos();

  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failed, warned);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {{},
            QCoreApplication::translate("PictureReasons",
                                        "There is not enough memory to read the picture.")};
  }
  png_set_read_fn(png, &reader, readInput);
  QImage picture;
  PictureRead read;
  const bool ok = decodeInto(png, info, fileBytes, limits, progress, picture, read);
  png_destroy_read_struct(&png, &info, nullptr);
  if (read.cancelled) return stoppedRead();
  if (!ok) return read;
  read.picture = std::move(picture);
  read.type = PictureType::Png;
  return read;
}

}  // namespace pm
