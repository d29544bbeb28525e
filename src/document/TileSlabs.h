#pragma once

#include <QRgb>
#include <cstddef>

namespace pm {

// Where tiles keep their pixels: fixed slots of one whole tile, cut from
// large slabs that the system backs with huge pages. A picture recorded
// whole takes a few dozen page faults instead of one for every 4 KiB, which
// on a 24 MP image is the difference between a few milliseconds and a
// quarter of a second. A slab whose slots are all free again is kept for
// the next tiles, up to kSpareSlabs; past that it goes back to the system,
// so closing a document gives its memory back. Kept slabs are marked so that
// the system may take their pages back when it needs them by
// markSpareFree(), which background work calls: a mark is a call to the
// system for each slab, which the editing thread need not wait for.
namespace tileslabs {

inline constexpr std::size_t kSlotPixels = 64 * 64;  // one tile of kTileSize (Tiles.h)
inline constexpr std::size_t kSlabBytes = std::size_t{2} << 20;
// A whole 24 MP picture's worth: a command that replaces the whole image
// (a turn, a resize) finds the slabs the dropped state gave back.
inline constexpr std::size_t kSpareSlabs = 64;

// A slot of kSlotPixels pixels, or null when there is no memory. Safe from
// any thread.
QRgb* take();
void give(QRgb* slot);
// Marks the pages of the slabs kept since the last call free for the system
// to take; their next tiles get fresh pages if it did. Safe from any thread.
void markSpareFree();
// Gives every slab with no tile in it back to the system, kept or not:
// what a program with no picture open needs of them. Safe from any thread.
void releaseEmpty();
// Slabs held now, and those of them kept empty for later (for tests and
// the memory benchmarks).
std::size_t slabsHeld();
std::size_t spareSlabs();

}  // namespace tileslabs
}  // namespace pm
