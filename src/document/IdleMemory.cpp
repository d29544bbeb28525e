#include "document/IdleMemory.h"

#include <malloc.h>

#include "document/TileSlabs.h"
#include "platform/PixelStore.h"

namespace pm {

void releaseIdleMemory() {
  tileslabs::releaseEmpty();
  releaseSparePixels();
  // Freed small blocks (thumbnails, compressed recovery tiles) stay in the
  // allocator's heap until it is trimmed.
  malloc_trim(0);
}

}  // namespace pm
