#pragma once

#include "document/Tiles.h"

namespace pm {

class Document;

// What a save writes: the state the document is in when the save is asked
// for, as its shared tiles, so the file can be written on another thread
// while the document goes on changing. The state's number says which state
// the file holds once it is in place.
struct SaveSnapshot {
  int stateId = -1;
  TileGrid image;
};

// Records any change not yet recorded (the file must hold what the user
// sees), then takes the current state's tiles: pointers and reference
// counts, never a pixel, whatever the size of the image.
SaveSnapshot takeSaveSnapshot(Document& document);

}  // namespace pm
