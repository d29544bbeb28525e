#include "document/TileSlabs.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/PixelStore.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PM_TILE_SLABS_POISON 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PM_TILE_SLABS_POISON 1
#endif
#ifdef PM_TILE_SLABS_POISON
#include <sanitizer/asan_interface.h>
#define PM_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define PM_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define PM_POISON(p, n) ((void)(p), (void)(n))
#define PM_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace pm::tileslabs {

namespace {

constexpr std::size_t kSlotBytes = kSlotPixels * sizeof(QRgb);
constexpr int kSlotsPerSlab = static_cast<int>(kSlabBytes / kSlotBytes);

struct Slab {
  char* base = nullptr;
  std::vector<std::uint16_t> freeSlots;
};

// One lock for all documents: taking a slot is a few instructions under it,
// far below the cost of copying the tile's 16 KiB.
struct Slabs {
  std::mutex lock;
  std::unordered_map<std::uintptr_t, std::unique_ptr<Slab>> byBase;
  std::vector<Slab*> withRoom;
  std::vector<Slab*> spare;
  // The spare slabs whose pages are not yet marked free (markSpareFree).
  std::vector<Slab*> unmarked;
  // Counts the calls of releaseEmpty, so that slabs being marked meanwhile
  // go too.
  std::uint64_t releases = 0;
};

Slabs& slabs() {
  // Never destroyed: tiles may outlive every other static at exit.
  static Slabs* all = new Slabs;
  return *all;
}

void freeAllSlots(Slab& slab) {
  slab.freeSlots.resize(kSlotsPerSlab);
  // Handed out from the start of the slab on.
  for (int i = 0; i < kSlotsPerSlab; ++i)
    slab.freeSlots[i] = static_cast<std::uint16_t>(kSlotsPerSlab - 1 - i);
}

Slab* newSlab(Slabs& all) {
  if (!all.spare.empty()) {
    Slab* slab = all.spare.back();
    all.spare.pop_back();
    const auto unmarked = std::find(all.unmarked.begin(), all.unmarked.end(), slab);
    if (unmarked != all.unmarked.end()) all.unmarked.erase(unmarked);
    all.withRoom.push_back(slab);
    return slab;
  }
  // Mapped rather than allocated: a slab given back leaves the program at
  // once, where the allocator would keep it in its heap.
  void* memory = mapOnHugePages(kSlabBytes);
  if (!memory) return nullptr;
  PM_POISON(memory, kSlabBytes);
  auto slab = std::make_unique<Slab>();
  slab->base = static_cast<char*>(memory);
  freeAllSlots(*slab);
  Slab* raw = slab.get();
  all.byBase.emplace(reinterpret_cast<std::uintptr_t>(memory), std::move(slab));
  all.withRoom.push_back(raw);
  return raw;
}

void unmap(Slab& slab) {
  PM_UNPOISON(slab.base, kSlabBytes);
  munmap(slab.base, kSlabBytes);
}

}  // namespace

QRgb* take() {
  Slabs& all = slabs();
  std::lock_guard guard(all.lock);
  if (all.withRoom.empty() && !newSlab(all)) return nullptr;
  Slab* slab = all.withRoom.back();
  const std::uint16_t index = slab->freeSlots.back();
  slab->freeSlots.pop_back();
  if (slab->freeSlots.empty()) all.withRoom.pop_back();
  char* slot = slab->base + index * kSlotBytes;
  PM_UNPOISON(slot, kSlotBytes);
  return reinterpret_cast<QRgb*>(slot);
}

void give(QRgb* slot) {
  if (!slot) return;
  Slabs& all = slabs();
  std::lock_guard guard(all.lock);
  const auto address = reinterpret_cast<std::uintptr_t>(slot);
  const auto found = all.byBase.find(address & ~(std::uintptr_t{kSlabBytes} - 1));
  if (found == all.byBase.end()) std::abort();  // not a slot of ours: a fault to stop at once
  Slab* slab = found->second.get();
  PM_POISON(slot, kSlotBytes);
  const bool wasFull = slab->freeSlots.empty();
  slab->freeSlots.push_back(
      static_cast<std::uint16_t>((reinterpret_cast<char*>(slot) - slab->base) / kSlotBytes));
  if (wasFull) all.withRoom.push_back(slab);
  // An empty slab stays where it is while it is the only one with room,
  // which saves a round trip when one tile comes and goes; otherwise it is
  // kept aside, its pages free for the system to take, or given back.
  if (static_cast<int>(slab->freeSlots.size()) == kSlotsPerSlab && all.withRoom.size() > 1) {
    all.withRoom.erase(std::find(all.withRoom.begin(), all.withRoom.end(), slab));
    if (all.spare.size() < kSpareSlabs) {
      freeAllSlots(*slab);
      all.spare.push_back(slab);
      all.unmarked.push_back(slab);
      return;
    }
    unmap(*slab);
    all.byBase.erase(found);
  }
}

void markSpareFree() {
  Slabs& all = slabs();
  std::vector<Slab*> marking;
  std::uint64_t releases = 0;
  {
    std::lock_guard guard(all.lock);
    releases = all.releases;
    marking.swap(all.unmarked);
    for (Slab* slab : marking) all.spare.erase(std::find(all.spare.begin(), all.spare.end(), slab));
  }
  // Out of every list while they are marked, so no tile is given a slot in
  // them meanwhile: pages written before the mark could be taken away.
  for (Slab* slab : marking) madvise(slab->base, kSlabBytes, MADV_FREE);
  std::lock_guard guard(all.lock);
  for (Slab* slab : marking) {
    // Kept unless the program meanwhile gave back every empty slab.
    if (all.spare.size() < kSpareSlabs && releases == all.releases) {
      all.spare.push_back(slab);
      continue;
    }
    unmap(*slab);
    all.byBase.erase(reinterpret_cast<std::uintptr_t>(slab->base));
  }
}

void releaseEmpty() {
  Slabs& all = slabs();
  std::lock_guard guard(all.lock);
  ++all.releases;
  const auto empty = [](const Slab* slab) {
    return static_cast<int>(slab->freeSlots.size()) == kSlotsPerSlab;
  };
  std::vector<Slab*> going = std::move(all.spare);
  all.spare.clear();
  all.unmarked.clear();
  for (Slab* slab : all.withRoom)
    if (empty(slab)) going.push_back(slab);
  all.withRoom.erase(std::remove_if(all.withRoom.begin(), all.withRoom.end(), empty),
                     all.withRoom.end());
  for (Slab* slab : going) {
    unmap(*slab);
    all.byBase.erase(reinterpret_cast<std::uintptr_t>(slab->base));
  }
}

std::size_t slabsHeld() {
  Slabs& all = slabs();
  std::lock_guard guard(all.lock);
  return all.byBase.size();
}

std::size_t spareSlabs() {
  Slabs& all = slabs();
  std::lock_guard guard(all.lock);
  return all.spare.size();
}

}  // namespace pm::tileslabs
