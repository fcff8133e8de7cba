#pragma once
// The tracked-memory list: window backgrounds and the editor's big buffers are taken from it, so
// that a failed allocation always shows the same message and everything is released at the end
// in one sweep. The list owns its blocks; a caller holds a plain pointer into one.

#include <array>
#include <cstdint>
#include <memory>

#include "files/picture.h"

namespace px {

class Toolkit;

// Blocks are counted from entry 1; entries freed below the last one still count.
inline constexpr uint16_t kMemListCapacity = 200;
// TrackedAlloc refuses new blocks once this many entries are counted.
inline constexpr uint16_t kMemListLimit = 100;
// The largest free block the memory list reports: one 64 KiB segment, the most one block may
// take. Blocks strictly smaller than it can be had (a full-screen background takes 64004 bytes,
// the editor's picture buffers 64165).
inline constexpr uint32_t kLargestFreeBlock = 65536;

struct MemEntry {
  void* Pointer = nullptr;  // null marks a free entry
  uint32_t Size = 0;
  std::shared_ptr<void> Block;  // owns what Pointer points to
};

struct MemList {
  uint16_t Count = 0;
  uint16_t Capacity = kMemListCapacity;
  // Entries[1..Capacity]; Entries[0] is unused so that entry numbers index it directly.
  std::array<MemEntry, kMemListCapacity + 1> Entries{};
};

// False when a block of `size` bytes can be had (size strictly below the largest free block).
bool NotEnoughMemoryFor(uint32_t size);

void InitMemList(MemList& list);
// Each returns true on failure: the list already counts 100 entries, or there is no memory for
// `size` bytes. A failure shows "Not enough memory." (once the toolkit has its message record)
// and leaves p unchanged. On success p points to a zero-filled block owned by the list, entered
// as entry Count + 1.
//
// A raw block of `size` bytes.
bool TrackedAlloc(Toolkit& tk, uint8_t*& p, uint32_t size, MemList& list);
// A Picture record of `size` bytes: its pixels hold size - 4 bytes.
bool TrackedAlloc(Toolkit& tk, Picture*& p, uint32_t size, MemList& list);
// A Palette (768 bytes).
bool TrackedAlloc(Toolkit& tk, Palette*& p, MemList& list);
// Frees every entry 1..Count whose pointer equals p (the size argument is not used), lowering
// Count when the last entry was freed. A null p or one not in the list is ignored. The caller's
// pointer keeps its (now invalid) value.
void TrackedFree(const void* p, uint32_t size, MemList& list);
// Frees every block; Count is not changed.
void FreeAllTracked(MemList& list);

}  // namespace px
