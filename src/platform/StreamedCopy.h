#pragma once

#include <cstddef>

namespace pm {

// A copy of this many bytes or more goes past the caches: it would only
// push out what they hold, and a store that does not first read the line it
// writes saves a third of the traffic.
constexpr std::size_t kStreamedCopyBytes = std::size_t{4} << 20;

// Copies `bytes` bytes (the two ranges must not overlap) with stores that
// bypass the caches where the processor has them, plain stores elsewhere.
// Call streamedCopiesDone() after the last row of a block, before anyone
// reads it.
void copyStreamed(void* to, const void* from, std::size_t bytes);
void streamedCopiesDone();

}  // namespace pm
