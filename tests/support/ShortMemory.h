#pragma once

#include "platform/MemoryRoom.h"

namespace pm {

// While it lives, the program sees only this much memory free, so a small
// picture can stand for one the machine has no room for.
class ShortMemory {
 public:
  explicit ShortMemory(qint64 bytes) {
    setMemorySource([bytes] { return bytes; });
  }
  ~ShortMemory() { setMemorySource({}); }
  ShortMemory(const ShortMemory&) = delete;
  ShortMemory& operator=(const ShortMemory&) = delete;
};

}  // namespace pm
