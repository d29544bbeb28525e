#include "platform/JpegDecoder.h"

#include <QCoreApplication>
#include <algorithm>
#include <csetjmp>
#include <vector>

#include "platform/Libjpeg.h"
#include "platform/PictureOrientation.h"
#include "platform/PictureReasons.h"
#include "platform/PixelStore.h"

namespace pm {

namespace {

constexpr size_t kInputBlock = 64 << 10;
constexpr JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};

// How far the data reached before the file ended.
struct Shortfall {
  bool ended = false;
  JDIMENSION rowsOut = 0;  // rows handed out before the end: all whole
  int scan = 0;            // the scan the end came in
  bool scanWhole = false;  // the end came after that scan's last row
};

// Everything libjpeg's callbacks reach (see JpegFailures).
struct Reader : JpegFailures {
  jpeg_source_mgr source{};
  QIODevice* device = nullptr;
  std::vector<JOCTET> block;
  std::vector<JSAMPLE> inks;  // one row of a four-channel file
  Shortfall shortfall;
  // The bytes the file has from the picture's start; negative for a stream.
  qint64 fileBytes = -1;
  // Told of the rows done; set once the picture's size is known.
  jpeg_progress_mgr monitor{};
  RowReports* reports = nullptr;
  qint64 rowsReported = 0;
  bool stopped = false;
};

Reader& readerOf(j_common_ptr info) {
  return static_cast<Reader&>(*reinterpret_cast<JpegFailures*>(info->err));
}
Reader& readerOf(j_decompress_ptr info) { return readerOf(reinterpret_cast<j_common_ptr>(info)); }

void initSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info) {
  Reader& reader = readerOf(info);
  const qint64 got = reader.device->read(reinterpret_cast<char*>(reader.block.data()),
                                         static_cast<qint64>(reader.block.size()));
  if (got > 0) {
    reader.source.next_input_byte = reader.block.data();
    reader.source.bytes_in_buffer = static_cast<size_t>(got);
    return TRUE;
  }
  // The file ends here: an end-of-image marker lets the decoder finish what
  // it has, and the rest of the picture comes out grey.
  if (!reader.shortfall.ended) {
    reader.shortfall = {true, info->output_scanline, info->input_scan_number,
                        info->input_iMCU_row >= info->total_iMCU_rows};
  }
  reader.source.next_input_byte = kEndOfImage;
  reader.source.bytes_in_buffer = sizeof kEndOfImage;
  return TRUE;
}

void skipInput(j_decompress_ptr info, long count) {
  Reader& reader = readerOf(info);
  while (count > static_cast<long>(reader.source.bytes_in_buffer)) {
    count -= static_cast<long>(reader.source.bytes_in_buffer);
    reader.source.bytes_in_buffer = 0;
    fillInput(info);
    if (reader.shortfall.ended) return;
  }
  reader.source.next_input_byte += count;
  reader.source.bytes_in_buffer -= static_cast<size_t>(count);
}

void termSource(j_decompress_ptr) {}

// libjpeg tells how far it is through its passes: for a file of many scans
// first the reading of every scan, then the rows handed out. Both count
// toward the rows done, so the progress moves from the start however the
// file is laid out; a stop jumps back as a failure does.
void monitorProgress(j_common_ptr info) {
  Reader& reader = readerOf(info);
  const jpeg_progress_mgr& p = reader.monitor;
  if (!reader.reports || p.total_passes <= 0 || p.pass_limit <= 0) return;
  const auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  const double pass = std::min(1.0, static_cast<double>(p.pass_counter) / p.pass_limit);
  const double fraction = (p.completed_passes + pass) / p.total_passes;
  const auto rows = static_cast<qint64>(fraction * decompress->image_height);
  reader.rowsReported = std::max(reader.rowsReported, rows);
  if (reader.reports->rowsDone(reader.rowsReported)) return;
  reader.stopped = true;
  std::longjmp(reader.failed, 1);
}

// Adobe's four-channel files store the inks inverted; each channel times
// the black one gives the colour.
void cmykToRgb(const JSAMPLE* in, QRgb* out, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, in += 4) {
    const int k = in[3];
    out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
  }
}

QString incompleteSentence(const Shortfall& s, const jpeg_decompress_struct& info, bool multiScan) {
  // Whole sentences, so a translation need not fit a word into another.
  if (multiScan)
    return (s.scanWhole ? QCoreApplication::translate(
                              "PictureReasons",
                              "The picture comes in passes of growing detail, and the file ends "
                              "after pass %1: parts of the picture lack detail or are grey.")
                        : QCoreApplication::translate(
                              "PictureReasons",
                              "The picture comes in passes of growing detail, and the file ends "
                              "in pass %1: parts of the picture lack detail or are grey."))
        .arg(s.scan);
  return QCoreApplication::translate(
             "PictureReasons", "Only the top %1 of its %2 rows could be read; the rest is grey.")
      .arg(s.rowsOut)
      .arg(info.output_height);
}

bool nothingRead(const Shortfall& s, bool multiScan) {
  if (!s.ended) return false;
  return multiScan ? s.scan <= 1 && !s.scanWhole : s.rowsOut == 0;
}

// Huffman codes are a bit long at the least, and every 8 x 8 block of the
// picture takes at least one (a zero change of its mean in the first pass):
// a file shorter than that cannot hold the picture it declares. Arithmetic
// coding can go below a bit a block, so only memory bounds those.
bool fileCanHold(const jpeg_decompress_struct& info, qint64 fileBytes) {
  if (fileBytes < 0 || info.arith_code) return true;
  const qint64 blocks = (qint64{info.image_width} + 7) / 8 * ((qint64{info.image_height} + 7) / 8);
  return fileBytes * 8 >= blocks;
}

// A failure inside libjpeg jumps back to the setjmp here, past every frame
// between; so nothing with a destructor may be alive in those frames or be
// made in this one after the setjmp. What needs one belongs to the caller
// or to `reader`.
bool decodeInto(Reader& reader, jpeg_decompress_struct& info, PictureLimits limits, QImage& picture,
                PictureRead& read) {
  if (setjmp(reader.failed)) {
    read.cancelled = reader.stopped;
    read.error = reader.outOfMemory
                     ? QCoreApplication::translate(
                           "PictureReasons", "There is not enough memory to read the picture.")
                     : damagedReason();
    return false;
  }
  jpeg_create_decompress(&info);
  info.src = &reader.source;
  info.progress = &reader.monitor;
  jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
  jpeg_read_header(&info, TRUE);

  int orientation = 1;
  for (jpeg_saved_marker_ptr m = info.marker_list; m; m = m->next) {
    if (m->marker != JPEG_APP0 + 1) continue;
    orientation = exifOrientation(QByteArray::fromRawData(reinterpret_cast<const char*>(m->data),
                                                          static_cast<qsizetype>(m->data_length)));
    if (orientation != 1) break;
  }
  const QSize stored(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  const QSize upright = uprightSize(stored, orientation);
  if (QString problem = sizeProblem(upright, limits); !problem.isEmpty()) {
    read.error = problem;
    return false;
  }
  if (!fileCanHold(info, reader.fileBytes)) {
    read.error = declaredTooLargeReason(upright, reader.fileBytes);
    return false;
  }

  const bool fourChannels = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
  info.out_color_space = fourChannels ? JCS_CMYK : JCS_EXT_BGRA;
#else
  info.out_color_space = fourChannels ? JCS_CMYK : JCS_EXT_ARGB;
#endif
  info.dct_method = JDCT_ISLOW;
  picture = allocatePixels(stored.width(), stored.height());
  if (picture.isNull()) {
    read.error = notEnoughMemoryReason(upright);
    return false;
  }
  const bool multiScan = jpeg_has_multiple_scans(&info);
  reader.reports->setRowCount(info.image_height);
  jpeg_start_decompress(&info);
  if (info.output_width != info.image_width || info.output_height != info.image_height) {
    read.error = damagedReason();
    return false;
  }
  if (fourChannels) reader.inks.resize(size_t{4} * info.output_width);
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    JSAMPROW row = fourChannels ? reader.inks.data() : reinterpret_cast<JSAMPROW>(out);
    if (jpeg_read_scanlines(&info, &row, 1) != 1) break;
    if (fourChannels) cmykToRgb(reader.inks.data(), out, info.output_width);
  }
  if (!reader.reports->rowsDone(info.output_height)) {
    read.cancelled = true;
    return false;
  }
  const Shortfall& s = reader.shortfall;
  if (nothingRead(s, multiScan)) {
    read.error = damagedReason();
    return false;
  }
  if (s.ended) read.incomplete = incompleteSentence(s, info, multiScan);
  picture = turnedUpright(std::move(picture), orientation);
  return true;
}

}  // namespace

bool looksLikeJpeg(const QByteArray& firstBytes) {
  return firstBytes.size() >= 2 && static_cast<uchar>(firstBytes[0]) == 0xFF &&
         static_cast<uchar>(firstBytes[1]) == 0xD8;
}

PictureRead decodeJpeg(QIODevice& device, PictureLimits limits, const ReadProgress& progress) {
  Reader reader;
  reader.device = &device;
  if (!device.isSequential()) reader.fileBytes = device.size() - device.pos();
  reader.block.resize(kInputBlock);
  reader.source.init_source = initSource;
  reader.source.fill_input_buffer = fillInput;
  reader.source.skip_input_data = skipInput;
  reader.source.resync_to_restart = jpeg_resync_to_restart;
  reader.source.term_source = termSource;

  reader.monitor.progress_monitor = monitorProgress;

  jpeg_decompress_struct info{};
  info.err = quietErrors(reader);
  QImage picture;
  PictureRead read;
  // Made here, before the setjmp (see decodeInto); its count of rows, the
  // picture's height, comes with the header.
  RowReports reports(progress, 0);
  reader.reports = &reports;
  const bool ok = decodeInto(reader, info, limits, picture, read);
  jpeg_destroy_decompress(&info);
  if (read.cancelled) return stoppedRead();
  if (!ok) return read;
  read.picture = std::move(picture);
  read.type = PictureType::Jpeg;
  return read;
}

}  // namespace pm
