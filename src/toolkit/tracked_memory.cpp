#include "toolkit/tracked_memory.h"

#include <new>
#include <utility>

#include "toolkit/message_box.h"
#include "toolkit/toolkit.h"

namespace px {
namespace {

// Refuses at the list's limit or when the heap has no such block; otherwise makes the block with
// `make` (which may throw std::bad_alloc, a failure too) and enters it as entry Count + 1.
template <class T, class Make>
bool Track(Toolkit& tk, T*& p, uint32_t size, MemList& list, Make make) {
  bool failed = list.Count >= kMemListLimit || NotEnoughMemoryFor(size);
  decltype(make()) block;
  if (!failed) {
    try {
      block = make();
    } catch (const std::bad_alloc&) {
      failed = true;
    }
  }
  if (failed) {
    if (tk.MessageReady) ShowOutOfMemory(tk);
    return true;
  }
  p = block.get();
  ++list.Count;
  MemEntry& entry = list.Entries[list.Count];
  entry.Pointer = p;
  entry.Size = size;
  entry.Block = std::move(block);
  return false;
}

void Release(MemEntry& entry) {
  entry.Block.reset();
  entry.Pointer = nullptr;
  entry.Size = 0;
}

}  // namespace

bool NotEnoughMemoryFor(uint32_t size) {
  return size >= kLargestFreeBlock;
}

void InitMemList(MemList& list) {
  list.Count = 0;
  list.Capacity = kMemListCapacity;
  for (MemEntry& entry : list.Entries) Release(entry);
}

bool TrackedAlloc(Toolkit& tk, uint8_t*& p, uint32_t size, MemList& list) {
  // One spare byte keeps each block's address distinct even for a size of 0.
  return Track(tk, p, size, list, [&] { return std::make_shared<uint8_t[]>(size + 1u); });
}

bool TrackedAlloc(Toolkit& tk, Picture*& p, uint32_t size, MemList& list) {
  return Track(tk, p, size, list, [&] { return std::make_shared<Picture>(MakePicture(size)); });
}

bool TrackedAlloc(Toolkit& tk, Palette*& p, MemList& list) {
  return Track(tk, p, sizeof(Palette), list, [] { return std::make_shared<Palette>(); });
}

void TrackedFree(const void* p, uint32_t /*size*/, MemList& list) {
  // A free entry holds null too: an empty handle must not match it.
  if (p == nullptr) return;
  const uint16_t count = list.Count;
  for (uint16_t i = 1; i <= count && i <= kMemListCapacity; ++i) {
    MemEntry& entry = list.Entries[i];
    if (entry.Pointer != p) continue;
    Release(entry);
    if (i == list.Count) --list.Count;
  }
}

void FreeAllTracked(MemList& list) {
  for (uint16_t i = 1; i <= list.Count && i <= kMemListCapacity; ++i) {
    if (list.Entries[i].Pointer != nullptr) Release(list.Entries[i]);
  }
}

}  // namespace px
