#include "platform/JpegEncoder.h"

#include <QCoreApplication>
#include <csetjmp>
#include <vector>

#include "platform/Libjpeg.h"
#include "platform/PictureReasons.h"

namespace pm {

namespace {

constexpr size_t kOutputBlock = 1 << 20;
constexpr UINT16 kDotsPerInch = 96;

// Everything libjpeg's callbacks reach (see JpegFailures).
struct Writer : JpegFailures {
  jpeg_destination_mgr destination{};
  const ByteSink* write = nullptr;
  std::vector<JOCTET> block;
  bool refused = false;
  bool stopped = false;
};

Writer& writerOf(j_common_ptr info) {
  return static_cast<Writer&>(*reinterpret_cast<JpegFailures*>(info->err));
}
Writer& writerOf(j_compress_ptr info) { return writerOf(reinterpret_cast<j_common_ptr>(info)); }

void initDestination(j_compress_ptr info) {
  Writer& writer = writerOf(info);
  writer.destination.next_output_byte = writer.block.data();
  writer.destination.free_in_buffer = writer.block.size();
}

// Hands `bytes` of the block on; a refusal ends the encoding there.
void handOn(j_compress_ptr info, size_t bytes) {
  Writer& writer = writerOf(info);
  if (bytes > 0 && !(*writer.write)(reinterpret_cast<const char*>(writer.block.data()),
                                    static_cast<qint64>(bytes))) {
    writer.refused = true;
    std::longjmp(writer.failed, 1);
  }
}

boolean emptyOutput(j_compress_ptr info) {
  handOn(info, writerOf(info).block.size());
  initDestination(info);
  return TRUE;
}

void termDestination(j_compress_ptr info) {
  Writer& writer = writerOf(info);
  handOn(info, writer.block.size() - writer.destination.free_in_buffer);
}

// A failure inside libjpeg, or a refusal of the sink, jumps back to the
// setjmp here, past every frame between; so nothing with a destructor may be
// alive in those frames or be made in this one after the setjmp.
QString encodeWith(Writer& writer, jpeg_compress_struct& info, PictureRows& rows, int quality,
                   const RowsTaken& taken) {
  if (setjmp(writer.failed)) {
    return writeFailureReason(
        writer.stopped, writer.refused, writer.outOfMemory,
        QCoreApplication::translate("PictureWriters",
                                    "The picture could not be made into a JPEG file."));
  }
  jpeg_create_compress(&info);
  info.dest = &writer.destination;
  info.image_width = static_cast<JDIMENSION>(rows.size().width());
  info.image_height = static_cast<JDIMENSION>(rows.size().height());
  info.input_components = 4;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  info.in_color_space = JCS_EXT_BGRX;
#else
  info.in_color_space = JCS_EXT_XRGB;
#endif
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  for (int c = 0; c < info.num_components; ++c) {
    info.comp_info[c].h_samp_factor = 1;
    info.comp_info[c].v_samp_factor = 1;
  }
  info.dct_method = JDCT_ISLOW;
  info.density_unit = 1;  // dots per inch
  info.X_density = kDotsPerInch;
  info.Y_density = kDotsPerInch;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg only reads the row, whatever its pointer type says.
    auto row = const_cast<JSAMPROW>(
        reinterpret_cast<const JSAMPLE*>(rows.row(static_cast<int>(info.next_scanline))));
    jpeg_write_scanlines(&info, &row, 1);
    if (taken && !taken(static_cast<int>(info.next_scanline))) {
      writer.stopped = true;
      std::longjmp(writer.failed, 1);
    }
  }
  jpeg_finish_compress(&info);
  return {};
}

}  // namespace

QString encodeJpeg(PictureRows& rows, int quality, const ByteSink& write, const RowsTaken& taken) {
  const QSize size = rows.size();
  if (size.isEmpty())
    return QCoreApplication::translate("PictureWriters", "There is no image to write.");
  if (size.width() > JPEG_MAX_DIMENSION || size.height() > JPEG_MAX_DIMENSION)
    return QCoreApplication::translate(
               "PictureWriters",
               "The image is too large for a JPEG file: at most %1 pixels a side.")
        .arg(JPEG_MAX_DIMENSION);

  Writer writer;
  writer.write = &write;
  writer.block.resize(kOutputBlock);
  writer.destination.init_destination = initDestination;
  writer.destination.empty_output_buffer = emptyOutput;
  writer.destination.term_destination = termDestination;

  jpeg_compress_struct info{};
  info.err = quietErrors(writer);
  const QString failure = encodeWith(writer, info, rows, quality, taken);
  jpeg_destroy_compress(&info);
  return failure;
}

QString encodeJpeg(const QImage& source, int quality, const ByteSink& write) {
  if (source.isNull())
    return QCoreApplication::translate("PictureWriters", "There is no image to write.");
  // The colour bytes of 32-bit pixels are read in place; the fourth is left
  // out, so a picture's alpha never reaches the file.
  ImageRows rows(source);
  if (rows.size().isEmpty())
    return QCoreApplication::translate("PictureWriters",
                                       "There is not enough memory to write the picture.");
  return encodeJpeg(rows, quality, write, {});
}

}  // namespace pm
