#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <optional>

#include "document/History.h"
#include "document/Tiles.h"
#include "platform/PictureTypes.h"

namespace pm {

class Document;

// What a recovery file keeps of a document: enough to open it again as it
// was, changed, under its title and path. The pixels are the current state's
// shared tiles and the selection's implicitly shared images, so a snapshot
// may be read on another thread while the document goes on changing.
struct RecoverySnapshot {
  QString title;
  QString path;
  PictureType saveType = PictureType::Bitmap;
  QDateTime time;
  TileGrid image;
  std::optional<FloatingState> selection;

  QSize size() const { return image.size(); }
};

// Everything the editing thread does for a recovery file: it copies pointers
// and counts references, and never touches a pixel, so its cost does not
// grow with the image. Empty (a null image) while the document has no
// recorded state.
RecoverySnapshot takeRecoverySnapshot(const Document& document);

}  // namespace pm
