/*
 * Stores a document snapshot in a checksummed binary file and reads it back. The fields come
 * first, then the image as separately compressed tiles, then the floating selection's surfaces,
 * and a checksum of everything before it ends the file. Reading takes the fields in exactly the
 * order writing put them, so the two functions must change together. Both sides remember their
 * first failure, which lets a run of fields be handled without a test after each one. Compressed
 * tiles can be carried from one write to the next, so that an unchanged tile is not compressed
 * again.
 */
#include "document/RecoveryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "document/RecoverySnapshot.h"
#include "document/Tiles.h"
#include "platform/Checksum.h"
#include "platform/MemoryRoom.h"
#include "platform/PixelStore.h"

namespace pm {

namespace {

constexpr char kMagic[8] = {'P', 'M', 'R', 'E', 'C', 'O', 'V', 'R'};
constexpr int kTileBytes = kTileSize * kTileSize * 4;
// qCompress puts the length of the data before the zlib stream; zlib grows
// data it cannot shrink by a few bytes in 16 KiB.
constexpr quint32 kMaxBlock = 4 + kTileBytes + kTileBytes / 1000 + 64;
// The shortest block a tile can have: its length, qCompress's size and a
// zlib stream (header, one byte of data, checksum).
constexpr quint32 kMinBlock = 4 + 4 + 8;
// Counted in bytes of UTF-8, not in characters; the writer cuts at this length and the reader
// refuses more.
constexpr quint32 kMaxText = 64 * 1024;
// A selection may float well off the image, but not past any size a
// document can have.
constexpr double kMaxPlace = 1e7;
// The fastest level of zlib. Reading does not depend on it, so it can change without a new file
// version.
constexpr int kCompression = 1;

// Writes to a device, counting the checksum as it goes; after a failed
// write it writes nothing more.
class Writer {
 public:
  explicit Writer(QIODevice& device) : device_(device) {}
  bool ok() const { return ok_; }
  // A write that takes fewer bytes than asked counts as failed.
  void bytes(const void* data, qint64 length) {
    if (!ok_) return;
    crc_ = crc32(crc_, data, static_cast<std::size_t>(length));
    ok_ = device_.write(static_cast<const char*>(data), length) == length;
  }
  void u8(quint8 v) { bytes(&v, 1); }
  // Lowest byte first on every machine: 0x01020304 is written as 04 03 02 01.
  void u32(quint32 v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16),
                                static_cast<unsigned char>(v >> 24)};
    bytes(b, 4);
  }
  void i64(qint64 v) {
    const auto u = static_cast<quint64>(v);
    u32(static_cast<quint32>(u));
    u32(static_cast<quint32>(u >> 32));
  }
  // Stores the bit pattern, so the number comes back exactly, with no rounding through text.
  void f64(double v) {
    quint64 u;
    std::memcpy(&u, &v, 8);
    i64(static_cast<qint64>(u));
  }
  void text(const QString& s) {
    const QByteArray utf8 = s.toUtf8().left(kMaxText);
    u32(static_cast<quint32>(utf8.size()));
    bytes(utf8.constData(), utf8.size());
  }
  void block(const uchar* pixels, int length) { packed(qCompress(pixels, length, kCompression)); }
  // The length goes in front because the reader cannot otherwise tell where one compressed block
  // ends and the next begins.
  void packed(const QByteArray& block) {
    u32(static_cast<quint32>(block.size()));
    bytes(block.constData(), block.size());
  }
  // The checksum of everything written so far, which ends the file.
  void finish() { u32(crc_); }

 private:
  QIODevice& device_;
  quint32 crc_ = 0;
  bool ok_ = true;
};

// Compresses the tile as one run of bytes from its first row, which relies on its rows lying one
// after another without gaps.
QByteArray compressTile(const Tile& tile) {
  return qCompress(reinterpret_cast<const uchar*>(tile.row(0)), static_cast<int>(tile.bytes()),
                   kCompression);
}

void writeTiles(Writer& out, const TileGrid& grid, TileBlocks* blocks) {
  for (int r = 0; r < grid.rows() && out.ok(); ++r)
    for (int c = 0; c < grid.columns(); ++c) {
      const TilePtr& tile = grid.tile(c, r);
      if (blocks)
        out.packed(blocks->blockOf(tile));
      else
        out.packed(compressTile(*tile));
    }
}

void writeTiles(Writer& out, const QImage& source) {
  // A null image adds no blocks; its size is stored as 0 x 0, for which the reader expects none.
  if (source.isNull()) return;
  const QImage image = source.format() == QImage::Format_RGB32
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
  std::vector<QRgb> scratch(static_cast<std::size_t>(kTileSize) * kTileSize);
  for (int y0 = 0; y0 < image.height() && out.ok(); y0 += kTileSize)
    for (int x0 = 0; x0 < image.width(); x0 += kTileSize) {
      const int w = std::min(kTileSize, image.width() - x0);
      const int h = std::min(kTileSize, image.height() - y0);
      // Packs the rows at the tile's own width, not at the full tile width: an edge tile 10 wide
      // and 5 high fills the first 50 pixels, or 200 bytes. The reader works out the same width
      // and height from the image size.
      for (int y = 0; y < h; ++y)
        std::memcpy(scratch.data() + static_cast<std::size_t>(y) * w,
                    reinterpret_cast<const QRgb*>(image.constScanLine(y0 + y)) + x0,
                    static_cast<std::size_t>(w) * 4);
      out.block(reinterpret_cast<const uchar*>(scratch.data()), w * h * 4);
    }
}

// Reads outside bytes: every read is checked against what is left, and a
// failed read leaves the reason and makes every later read fail too.
class Reader {
 public:
  explicit Reader(QByteArrayView data) : data_(data) {}
  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  // Keeps the first reason, since later failures only follow from it.
  void fail(const QString& reason) {
    if (error_.isEmpty()) error_ = reason;
  }
  qsizetype left() const { return data_.size() - at_; }
  const char* take(qsizetype length) {
    if (!ok()) return nullptr;
    // Comparing with what is left, rather than adding the length to the position, cannot overflow.
    if (length < 0 || length > left()) {
      fail(QCoreApplication::translate("RecoveryFile", "The file ends too early."));
      return nullptr;
    }
    const char* p = data_.data() + at_;
    at_ += length;
    return p;
  }
  quint32 u32() {
    const char* p = take(4);
    if (!p) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return quint32{b[0]} | quint32{b[1]} << 8 | quint32{b[2]} << 16 | quint32{b[3]} << 24;
  }
  quint8 u8() {
    const char* p = take(1);
    return p ? static_cast<quint8>(*p) : 0;
  }
  qint64 i64() {
    // Two statements fix the order of the reads; within one expression the compiler could read the
    // high half first.
    const quint64 low = u32();
    const quint64 high = u32();
    return static_cast<qint64>(low | high << 32);
  }
  double f64() {
    const auto u = static_cast<quint64>(i64());
    double v;
    std::memcpy(&v, &u, 8);
    return v;
  }
  // After an earlier failure the length reads as 0 and take returns null, so the result is an
  // empty string.
  QString text() {
    const quint32 length = u32();
    if (length > kMaxText) {
      fail(QCoreApplication::translate("RecoveryFile", "A name in the file is too long."));
      return {};
    }
    const char* p = take(length);
    return p ? QString::fromUtf8(p, length) : QString();
  }

 private:
  QByteArrayView data_;
  qsizetype at_ = 0;
  QString error_;
};

// Accepts 0 x 0 only where an empty image is allowed; 0 x 5 is always refused. The product is
// taken in 64 bits, because 70000 x 70000 would not fit in 32. Callers convert the sides to int
// only after this check.
bool sizeWithin(quint32 width, quint32 height, PictureLimits limits, bool mayBeEmpty) {
  if (width == 0 && height == 0) return mayBeEmpty;
  return width >= 1 && height >= 1 && width <= static_cast<quint32>(limits.maxSide) &&
         height <= static_cast<quint32>(limits.maxSide) &&
         static_cast<long long>(width) * height <= limits.maxPixels;
}

// Reads the tiles of one image of the given size into a fresh store.
QImage readTiles(Reader& in, int width, int height) {
  if (width == 0 || height == 0 || !in.ok()) return {};
  // Each tile needs at least kMinBlock bytes, so an image of 100 tiles needs 1600 bytes left in
  // the file.
  const qint64 tiles = qint64{tilesAcross(width)} * tilesAcross(height);
  // The store is only made when the file can hold every tile it promises.
  if (in.left() < tiles * kMinBlock) {
    in.fail(QCoreApplication::translate("RecoveryFile", "The file ends too early."));
    return {};
  }
  if (QString problem = memoryShortfall(QSize(width, height)); !problem.isEmpty()) {
    in.fail(problem);
    return {};
  }
  QImage image = allocatePixels(width, height);
  if (image.isNull()) {
    in.fail(QCoreApplication::translate(
                "RecoveryFile", "There is not enough memory for an image of %1 x %2 pixels.")
                .arg(width)
                .arg(height));
    return {};
  }
  for (int y0 = 0; y0 < height; y0 += kTileSize)
    for (int x0 = 0; x0 < width; x0 += kTileSize) {
      const int w = std::min(kTileSize, width - x0);
      const int h = std::min(kTileSize, height - y0);
      const quint32 expected = static_cast<quint32>(w * h * 4);
      const quint32 length = in.u32();
      // kMinBlock includes the 4 bytes of the length just read, so the block itself must have at
      // least 12. That also guarantees the four size bytes read from it below.
      if (in.ok() && (length < kMinBlock - 4 || length > kMaxBlock))
        in.fail(QCoreApplication::translate("RecoveryFile",
                                            "A block of pixels has an impossible length."));
      const char* packed = in.take(length);
      if (!packed) return {};
      const auto* b = reinterpret_cast<const unsigned char*>(packed);
      // qCompress's own length, big-endian: it must be exactly the tile's,
      // so nothing inflates past one tile.
      const quint32 stated = quint32{b[0]} << 24 | quint32{b[1]} << 16 | quint32{b[2]} << 8 | b[3];
      const QByteArray pixels =
          stated == expected ? qUncompress(b, static_cast<qsizetype>(length)) : QByteArray();
      // Catches both a wrong stated size and a stream that does not inflate: either leaves the
      // array empty, while a tile always has at least one pixel.
      if (pixels.size() != static_cast<qsizetype>(expected)) {
        in.fail(QCoreApplication::translate("RecoveryFile", "A block of pixels is damaged."));
        return {};
      }
      const auto* from = reinterpret_cast<const QRgb*>(pixels.constData());
      for (int y = 0; y < h; ++y) {
        auto* to = reinterpret_cast<QRgb*>(image.scanLine(y0 + y)) + x0;
        // The image is opaque: whatever a damaged file says of alpha.
        for (int x = 0; x < w; ++x) to[x] = from[y * w + x] | 0xFF000000u;
      }
    }
  return image;
}

bool finiteWithin(double v, double low, double high) {
  return std::isfinite(v) && v >= low && v <= high;
}

// Flushes a folder's entries to the disk, so that a rename in it outlives
// a power cut.
void syncFolder(const QString& folder) {
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
  // Failure here is not reported: the file already has its name, and only its survival of a power
  // cut is less certain.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// Returns the tile's compressed block, looking first among those used in this round, then among
// those of the last one, and compressing only when neither has it. A block found in the last round
// is moved over, not copied.
const QByteArray& TileBlocks::blockOf(const TilePtr& tile) {
  const auto kept = now_.find(tile.get());
  if (kept != now_.end()) return kept->second.second;
  const auto last = last_.find(tile.get());
  // The pointer keeps the tile alive, so its address names no other tile.
  auto& entry = now_[tile.get()];
  if (last != last_.end())
    entry = std::move(last->second);
  else
    entry = {tile, compressTile(*tile)};
  return entry.second;
}

void TileBlocks::begin() {
  last_.merge(now_);
  now_.clear();
}

void TileBlocks::end() {
  // Only tiles used in the round just ended stay for the next; the others are let go here along
  // with their blocks. After a write that failed midway, the tiles it never reached are compressed
  // again next time.
  last_ = std::move(now_);
  now_.clear();
}

// Writes the whole file content to any device and returns whether every write succeeded. With
// blocks given, the image's tiles are taken from there; the selection's surfaces are compressed
// anew each time.
bool writeRecoveryData(const RecoverySnapshot& snapshot, QIODevice& device, TileBlocks* blocks) {
  Writer out(device);
  out.bytes(kMagic, sizeof kMagic);
  out.u32(kRecoveryVersion);
  out.i64(snapshot.time.isValid() ? snapshot.time.toMSecsSinceEpoch() : 0);
  out.u32(static_cast<quint32>(snapshot.saveType));
  out.text(snapshot.title);
  out.text(snapshot.path);
  const QSize size = snapshot.image.size();
  out.u32(static_cast<quint32>(size.width()));
  out.u32(static_cast<quint32>(size.height()));
  const FloatingState* f = snapshot.selection ? &*snapshot.selection : nullptr;
  const bool shaped = f && !f->mask.isNull();
  // 0 means no floating selection, 1 a rectangle and 2 one with a mask.
  out.u8(f ? (shaped ? 2 : 1) : 0);
  if (f) {
    // The reader picks these seven numbers by position, so their order is part of the format.
    for (const double v : {f->left, f->top, f->outline.x(), f->outline.y(), f->outline.width(),
                           f->outline.height(), f->zoom})
      out.f64(v);
    for (const QImage* image : {&f->pixels, &f->under}) {
      out.u32(static_cast<quint32>(image->isNull() ? 0 : image->width()));
      out.u32(static_cast<quint32>(image->isNull() ? 0 : image->height()));
    }
  }
  if (blocks) blocks->begin();
  writeTiles(out, snapshot.image, blocks);
  if (blocks) blocks->end();
  if (f) {
    writeTiles(out, f->pixels);
    writeTiles(out, f->under);
    // The mask's size is not stored: the reader uses that of the selection's pixels, so the two
    // must match. Converting to RGB32 lets the mask go through the same tile code.
    if (shaped) writeTiles(out, f->mask.convertToFormat(QImage::Format_RGB32));
  }
  out.finish();
  return out.ok();
}

// Returns an empty string on success, otherwise the reason. The data goes to a temporary file that
// takes the final name only on commit, so a failure before that leaves an earlier recovery file as
// it was.
QString writeRecoveryFile(const RecoverySnapshot& snapshot, const QString& path,
                          TileBlocks* blocks) {
  QSaveFile file(path);
  // With the fallback on, QSaveFile could write straight into the existing file where no temporary
  // one can be made, and an interrupted write would then ruin it.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly))
    return QCoreApplication::translate("RecoveryFile", "The recovery file cannot be made: %1.")
        .arg(file.errorString());
  // The flush hands Qt's buffered bytes to the system; fsync below would not cover them otherwise.
  if (!writeRecoveryData(snapshot, file, blocks) || !file.flush()) {
    // Read before cancelling, because cancelWriting sets an error of its own.
    const QString reason = file.errorString();
    file.cancelWriting();
    return QCoreApplication::translate("RecoveryFile", "The recovery file cannot be written: %1.")
        .arg(reason);
  }
  // The bytes reach the disk before the name does.
  if (::fsync(file.handle()) != 0) {
    // Taken first, as later calls may overwrite errno.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    file.cancelWriting();
    return QCoreApplication::translate("RecoveryFile",
                                       "The recovery file cannot be written to the disk: %1.")
        .arg(reason);
  }
  if (!file.commit())
    return QCoreApplication::translate("RecoveryFile", "The recovery file cannot be written: %1.")
        .arg(file.errorString());
  syncFolder(QFileInfo(path).absolutePath());
  return {};
}

// Checks the checksum before interpreting any field, then reads the fields, and the pixels only
// once all sizes are known to be in range. On failure the result carries nothing but the error.
RecoveredImage readRecoveryData(QByteArrayView bytes, PictureLimits limits) {
  RecoveredImage result;
  // At least 12 bytes, 8 for the mark and 4 for the checksum, so that both can be split off below.
  if (bytes.size() < static_cast<qsizetype>(sizeof kMagic + 4) ||
      std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    result.error = QCoreApplication::translate("RecoveryFile", "This is not a recovery file.");
    return result;
  }
  const QByteArrayView body = bytes.first(bytes.size() - 4);
  Reader tail(bytes.last(4));
  // For a file of 100 bytes the checksum of the first 96 must equal the number in the last 4.
  if (crc32(0, body.data(), static_cast<std::size_t>(body.size())) != tail.u32()) {
    result.error = QCoreApplication::translate(
        "RecoveryFile", "The file is damaged or was cut short (its checksum is wrong).");
    return result;
  }
  Reader in(body);
  in.take(sizeof kMagic);
  const quint32 version = in.u32();
  if (in.ok() && version != kRecoveryVersion)
    in.fail(QCoreApplication::translate(
                "RecoveryFile", "The file was written by another version of the program (%1).")
                .arg(version));
  // After a failure the remaining reads give zeros and empty strings, so they can run on; the
  // checks test ok first to keep the first reason.
  const qint64 time = in.i64();
  const quint32 type = in.u32();
  if (in.ok() && type > static_cast<quint32>(PictureType::Other))
    in.fail(
        QCoreApplication::translate("RecoveryFile", "The file names an unknown type of picture."));
  result.title = in.text();
  result.path = in.text();
  const quint32 width = in.u32(), height = in.u32();
  if (in.ok() && !sizeWithin(width, height, limits, false))
    in.fail(QCoreApplication::translate("RecoveryFile",
                                        "The image in the file has an impossible size (%1 x %2).")
                .arg(width)
                .arg(height));
  const quint8 floating = in.u8();
  if (in.ok() && floating > 2)
    in.fail(QCoreApplication::translate("RecoveryFile", "The file is damaged."));
  FloatingState f;
  // Width and height of the selection's pixels, then of what lies under it.
  quint32 sizes[4] = {0, 0, 0, 0};
  if (floating >= 1) {
    double v[7];
    for (double& d : v) d = in.f64();
    for (quint32& s : sizes) s = in.u32();
    // Numbers that are infinite or not a number fail here too, before they reach the outline. The
    // zoom must lie between 1 and 1000.
    const bool placed =
        finiteWithin(v[0], -kMaxPlace, kMaxPlace) && finiteWithin(v[1], -kMaxPlace, kMaxPlace) &&
        finiteWithin(v[2], -kMaxPlace, kMaxPlace) && finiteWithin(v[3], -kMaxPlace, kMaxPlace) &&
        finiteWithin(v[4], 0, kMaxPlace) && finiteWithin(v[5], 0, kMaxPlace) &&
        finiteWithin(v[6], 1, 1000);
    if (in.ok() && (!placed || !sizeWithin(sizes[0], sizes[1], limits, true) ||
                    !sizeWithin(sizes[2], sizes[3], limits, true)))
      in.fail(QCoreApplication::translate("RecoveryFile",
                                          "The floating selection in the file is damaged."));
    f.left = v[0];
    f.top = v[1];
    f.outline = QRectF(v[2], v[3], v[4], v[5]);
    f.zoom = v[6];
  }
  // The sizes have passed their checks only if nothing failed so far, so no pixel store is made
  // before this point.
  if (in.ok()) {
    result.image = readTiles(in, static_cast<int>(width), static_cast<int>(height));
    if (floating >= 1) {
      f.pixels = readTiles(in, static_cast<int>(sizes[0]), static_cast<int>(sizes[1]));
      f.under = readTiles(in, static_cast<int>(sizes[2]), static_cast<int>(sizes[3]));
    }
    // The mask has the selection's size, kept as grey pixels: any but
    // black is inside.
    if (floating == 2 && in.ok()) {
      const QImage mask = readTiles(in, static_cast<int>(sizes[0]), static_cast<int>(sizes[1]));
      f.mask = mask.convertToFormat(QImage::Format_Grayscale8);
      // A selection of 0 x 0 reads as a null mask without any failure. Null would mean a
      // rectangle, which contradicts the flag, so it is refused.
      if (in.ok() && f.mask.isNull())
        in.fail(QCoreApplication::translate("RecoveryFile",
                                            "The floating selection in the file is damaged."));
    }
  }
  if (in.ok() && in.left() != 0)
    in.fail(QCoreApplication::translate("RecoveryFile", "The file has bytes past its end."));
  if (!in.ok()) {
    // Drops the title, path and pixels already read, so that a caller never gets a partial
    // document.
    result = RecoveredImage();
    result.error = in.error();
    return result;
  }
  result.time = QDateTime::fromMSecsSinceEpoch(time);
  result.saveType = static_cast<PictureType>(type);
  if (floating >= 1) result.selection = std::move(f);
  return result;
}

// Refuses an oversized file by its length alone, then reads it through a mapping or, failing that,
// from a copy in memory.
RecoveredImage readRecoveryFile(const QString& path, PictureLimits limits) {
  RecoveredImage result;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = file.errorString();
    return result;
  }
  // No file of the largest image the limits allow, its selection, what
  // lies under it and its mask is larger than this, even if nothing compressed.
  const qint64 tiles =
      limits.maxPixels / (kTileSize * kTileSize) + 2 * (limits.maxSide / kTileSize) + 3;
  // The factor of 4 stands for the four images. Each counts its raw pixels plus, for every tile,
  // what compression may add and the 4 bytes of its length; the tile count allows for part tiles
  // along two edges. The rest is the two texts and room for the fixed fields.
  const qint64 largest =
      4 * (limits.maxPixels * 4 + tiles * (kMaxBlock - kTileBytes + 4)) + 2 * kMaxText + 4096;
  if (file.size() > largest) {
    result.error = QCoreApplication::translate("RecoveryFile",
                                               "The file is larger than any recovery file can be.");
    return result;
  }
  // The mapping lasts only as long as the file object, which is enough because the strings and
  // images read from it are copies. An empty file cannot be mapped; it goes through readAll and is
  // refused as too short.
  const uchar* mapped = file.map(0, file.size());
  if (mapped) return readRecoveryData(QByteArrayView(mapped, file.size()), limits);
  const QByteArray bytes = file.readAll();
  if (bytes.size() != file.size()) {
    result.error = file.errorString();
    return result;
  }
  return readRecoveryData(bytes, limits);
}

}  // namespace pm
