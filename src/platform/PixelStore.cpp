#include "platform/PixelStore.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

namespace pm {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below a few huge pages the mapping and its rounding cost more than they save.
constexpr qsizetype kHugeThreshold = qsizetype{8} << 20;

struct Mapping {
  void* start;
  std::size_t length;
};

void unmapStore(Mapping* mapping) {
  munmap(mapping->start, mapping->length);
  delete mapping;
}

// The last large store given back waits here for the next one of the same
// length: a command that makes a new image and drops an old one of the same
// size (a turn, a flip, the undo copy that takes the old pixels) then finds
// its pages already there instead of having the system clear 96 MB of fresh
// ones, which costs more than the command's own pass. The waiting pages are
// marked free, so the system may still take them back when memory runs low;
// the pixels of a new store are undefined anyway. One store at most waits.
std::mutex spareLock;
Mapping* spare = nullptr;

void giveBack(void* info) {
  auto* mapping = static_cast<Mapping*>(info);
  madvise(mapping->start, mapping->length, MADV_FREE);
  Mapping* older = nullptr;
  {
    const std::lock_guard<std::mutex> hold(spareLock);
    older = spare;
    spare = mapping;
  }
  if (older) unmapStore(older);
}

// The waiting store when it has exactly `length` bytes; otherwise it goes
// back to the system, before the caller maps a new one.
Mapping* takeSpare(std::size_t length) {
  Mapping* taken = nullptr;
  {
    const std::lock_guard<std::mutex> hold(spareLock);
    taken = spare;
    spare = nullptr;
  }
  if (taken && taken->length != length) {
    unmapStore(taken);
    taken = nullptr;
  }
  return taken;
}

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

// One more huge page is mapped and the ragged ends given back.
void* mapOnHugePages(std::size_t length) {
  const std::size_t padded = length + kHugePage;
  void* raw = mmap(nullptr, padded, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const auto base = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = roundUp(base, kHugePage);
  if (aligned > base) munmap(raw, aligned - base);
  const std::uintptr_t tail = aligned + length;
  if (base + padded > tail) munmap(reinterpret_cast<void*>(tail), base + padded - tail);
  void* start = reinterpret_cast<void*>(aligned);
  madvise(start, length, MADV_HUGEPAGE);  // advice only: refused, the store still works
  return start;
}

void releaseSparePixels() {
  // No store is 0 bytes long: the waiting one goes back to the system.
  takeSpare(0);
}

bool usesHugePages(qsizetype bytes) { return bytes >= kHugeThreshold; }

QImage allocatePixels(int width, int height, QImage::Format format) {
  if (width <= 0 || height <= 0) return {};
  const int depth = QImage::toPixelFormat(format).bitsPerPixel();
  // Rows padded to 32 bits, as QImage keeps them.
  const qint64 bytesPerLine = (static_cast<qint64>(width) * depth + 31) / 32 * 4;
  if (bytesPerLine > std::numeric_limits<qsizetype>::max() / height) return {};
  const qsizetype bytes = static_cast<qsizetype>(bytesPerLine * height);
  if (!usesHugePages(bytes) || bytesPerLine > std::numeric_limits<int>::max())
    return QImage(width, height, format);

  const std::size_t length = roundUp(static_cast<std::size_t>(bytes), kHugePage);
  Mapping* mapping = takeSpare(length);
  if (!mapping) {
    void* start = mapOnHugePages(length);
    if (!start) return {};
    mapping = new Mapping{start, length};
  }
  QImage image(static_cast<uchar*>(mapping->start), width, height,
               static_cast<qsizetype>(bytesPerLine), format, giveBack, mapping);
  if (image.isNull()) giveBack(mapping);
  return image;
}

QImage copyOfArea(const QImage& source, const QRect& area) {
  QImage copy = allocatePixels(area.width(), area.height());
  if (copy.isNull()) return copy;
  if (!source.rect().contains(area)) copy.fill(Qt::white);
  const QRect inside = area & source.rect();
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    std::memcpy(copy.scanLine(y - area.y()) + (inside.x() - area.x()) * 4,
                source.constScanLine(y) + inside.x() * 4, static_cast<size_t>(inside.width()) * 4);
  return copy;
}

}  // namespace pm
