#include "platform/PngEncoder.h"

#include <png.h>

#include <QCoreApplication>
#include <csetjmp>

#include "platform/PictureReasons.h"

namespace pm {

namespace {

constexpr png_uint_32 kPixelsPerMetre = 3780;  // 96 dots per inch

// What libpng's callbacks reach, through its user pointers.
struct Writer {
  const ByteSink* write = nullptr;
  bool refused = false;
  bool stopped = false;
  bool outOfMemory = false;
};

Writer& writerOf(png_structp png) { return *static_cast<Writer*>(png_get_io_ptr(png)); }

void writeBytes(png_structp png, png_bytep bytes, png_size_t size) {
  Writer& writer = writerOf(png);
  if (!(*writer.write)(reinterpret_cast<const char*>(bytes), static_cast<qint64>(size))) {
    writer.refused = true;
    png_longjmp(png, 1);
  }
}

void flushNothing(png_structp) {}

void failed(png_structp png, png_const_charp message) {
  auto* writer = static_cast<Writer*>(png_get_error_ptr(png));
  if (writer && message && QByteArray(message).contains("memory")) writer->outOfMemory = true;
  png_longjmp(png, 1);
}

void warned(png_structp, png_const_charp) {}

// A failure inside libpng, a refusal of the sink or a stop jumps back to the
// setjmp here, past every frame between; nothing with a destructor is alive
// in those frames or made in this one after the setjmp.
QString encodeWith(png_structp png, png_infop info, Writer& writer, PictureRows& rows,
                   const RowsTaken& taken) {
  if (setjmp(png_jmpbuf(png))) {
    return writeFailureReason(
        writer.stopped, writer.refused, writer.outOfMemory,
        QCoreApplication::translate("PictureWriters",
                                    "The picture could not be made into a PNG file."));
  }
  const QSize size = rows.size();
  png_set_write_fn(png, &writer, writeBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size.width()),
               static_cast<png_uint_32>(size.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_pHYs(png, info, kPixelsPerMetre, kPixelsPerMetre, PNG_RESOLUTION_METER);
  png_write_info(png, info);
  // 32-bit pixels as they lie in memory: the fourth byte goes, and on a
  // little-endian machine the colours come blue first.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  png_set_bgr(png);
  png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
  png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
  for (int y = 0; y < size.height(); ++y) {
    // libpng only reads the row, whatever its pointer type says.
    png_write_row(png, const_cast<png_bytep>(reinterpret_cast<const png_byte*>(rows.row(y))));
    if (taken && !taken(y + 1)) {
      writer.stopped = true;
      png_longjmp(png, 1);
    }
  }
  png_write_end(png, info);
  return {};
}

}  // namespace

QString encodePng(PictureRows& rows, const ByteSink& write, const RowsTaken& taken) {
  if (rows.size().isEmpty())
    return QCoreApplication::translate("PictureWriters", "There is no image to write.");
  Writer writer;
  writer.write = &write;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer, failed, warned);
  if (!png)
    return QCoreApplication::translate("PictureWriters",
                                       "There is not enough memory to write the picture.");
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return QCoreApplication::translate("PictureWriters",
                                       "There is not enough memory to write the picture.");
  }
  const QString failure = encodeWith(png, info, writer, rows, taken);
  png_destroy_write_struct(&png, &info);
  return failure;
}

}  // namespace pm
