#pragma once

#include <QImage>
#include <cstddef>

namespace pm {

// A fresh image whose pixels live in memory the program maps itself. Large
// stores are placed on 2 MiB boundaries and asked for transparent huge pages:
// touching 96 MB of new small pages for the first time costs some thirty
// passes of a memcpy, huge pages about one. Small stores are ordinary
// images. The pixels are undefined until written; a store that cannot be had
// is a null image. Where the system offers no huge pages the store is still
// good, only slower to touch for the first time.
//
// The image may be used like any other: copies share it, a write to a shared
// copy detaches into ordinary memory, and the mapping goes with the last copy.
// The last mapping given back is kept for the next store of the same length,
// whatever its width and height.
QImage allocatePixels(int width, int height, QImage::Format format = QImage::Format_RGB32);

// A fresh store holding the pixels of `source` under `area`, which may reach
// outside it; what lies outside is white. Null when the store cannot be had.
QImage copyOfArea(const QImage& source, const QRect& area);

// Whether allocatePixels places a store of this many bytes in its own
// huge-page mapping.
bool usesHugePages(qsizetype bytes);

// Maps `length` bytes (a multiple of 2 MiB) of fresh memory starting on a
// huge page boundary, asked for huge pages; null when none can be had.
// munmap gives it back.
void* mapOnHugePages(std::size_t length);

// Gives the store kept for the next one back to the system: what a program
// with no picture open does with it.
void releaseSparePixels();

}  // namespace pm
