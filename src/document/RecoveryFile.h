#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>
#include <unordered_map>
#include <utility>

#include "document/History.h"
#include "platform/PictureFiles.h"
#include "platform/PictureTypes.h"

class QIODevice;

namespace pm {

struct RecoverySnapshot;

// The file a document's unsaved state is kept in until it is saved or
// closed. Its layout, all numbers little-endian:
//
//   "PMRECOVR", version (u32), time (i64, ms since the epoch), save type
//   (u32), title and path (u32 length + UTF-8 each), width and height (u32),
//   a floating selection (u8 0, 1 or 2 for a shaped one; if 1 or 2: left, top, the outline's x, y,
//   width, height and its zoom as f64, then the sizes of its pixels and of
//   what lies under it as four u32),
//   then the image, the selection's pixels, what lies under it and (2) its
//   mask as 32-bit pixels (black outside, white inside), each cut
//   into tiles of kTileSize in rows: per tile a u32 length and the tile's
//   32-bit pixels compressed by qCompress,
//   and last the CRC-32 of everything before it (u32).
//
// Tiles are compressed on their own so that a reader knows, before it
// inflates anything, how much each may grow: no block of a damaged or
// hostile file can ask for more than one tile's memory.
inline constexpr char kRecoveryFileSuffix[] = ".pmrecovery";
// A shaped selection (flag 2) adds its mask after the rest; files written
// before it, which never hold one, read as they did.
inline constexpr quint32 kRecoveryVersion = 1;

// The compressed tiles of a document's last write, by tile: tiles never
// change, so a tile written before is not compressed again, and a write
// after a stroke compresses only the tiles the stroke touched. Used by one
// thread at a time.
class TileBlocks {
 public:
  // The tile's block: the one kept from the last write, or a fresh one.
  const QByteArray& blockOf(const TilePtr& tile);
  // Begins a write: what the last one used stays to be found, and whatever
  // this one does not use goes when it ends.
  void begin();
  void end();

 private:
  using Blocks = std::unordered_map<const Tile*, std::pair<TilePtr, QByteArray>>;
  Blocks last_;
  Blocks now_;
};

// Writes the snapshot to `path` atomically: a temporary file beside it,
// flushed to the disk, then renamed over `path`, so a crash or a power cut
// midway leaves the earlier file whole. Runs on any thread. Returns the
// reason of a failure (a sentence for the user), or an empty string.
QString writeRecoveryFile(const RecoverySnapshot& snapshot, const QString& path,
                          TileBlocks* blocks = nullptr);

// The same bytes written to a device, for the tests and the fuzz target.
// Returns false when the device refused a write.
bool writeRecoveryData(const RecoverySnapshot& snapshot, QIODevice& device,
                       TileBlocks* blocks = nullptr);

// A recovery file read back: the document's title, path, save type, the
// time of the snapshot, its image and floating selection; or the reason it
// could not be read.
struct RecoveredImage {
  QString title;
  QString path;
  PictureType saveType = PictureType::Bitmap;
  QDateTime time;
  QImage image;
  std::optional<FloatingState> selection;
  QString error;

  bool ok() const { return error.isEmpty(); }
};

// Reads a recovery file. Outside data: every size is bound by `limits`
// (each of the three images on its own), every length checked against what
// is left, the checksum verified before anything else; a damaged, truncated
// or foreign file gives a reason, never a crash.
RecoveredImage readRecoveryFile(const QString& path, PictureLimits limits);
RecoveredImage readRecoveryData(QByteArrayView bytes, PictureLimits limits);

}  // namespace pm
