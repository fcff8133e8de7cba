/*
 * Checks an allocator that records its blocks in a list of 100 entries numbered from 1.
 * TrackedAlloc returns true on failure, after showing the out-of-memory box, so tests that expect
 * a refusal queue the input that dismisses it beforehand. Freeing empties an entry in place and
 * lowers Count only if that entry was the last, so Count is not the number of live blocks.
 */
#include "toolkit/tracked_memory.h"

#include <gtest/gtest.h>

#include "toolkit_rig.h"

namespace px {
namespace {

class TrackedMemoryTest : public ::testing::Test {
 protected:
  TrackedMemoryTest() { InitMemList(list); }

  test::ToolkitRig rig;
  MemList list;
};

TEST_F(TrackedMemoryTest, BlocksAreZeroedAndOfTheirSize) {
  uint8_t* bytes = nullptr;
  Picture* picture = nullptr;
  Palette* palette = nullptr;
  EXPECT_FALSE(TrackedAlloc(rig.tk, bytes, 2049, list));
  EXPECT_FALSE(TrackedAlloc(rig.tk, picture, 64165, list));
  EXPECT_FALSE(TrackedAlloc(rig.tk, palette, list));
  ASSERT_NE(bytes, nullptr);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(bytes[0] | bytes[2048], 0);
  // The requested size covers 4 bytes besides the pixels: 64165 - 4 = 64161.
  EXPECT_EQ(picture->pixels.size(), 64161u);
  EXPECT_EQ(list.Count, 3);
  EXPECT_EQ(list.Entries[1].Pointer, bytes);
  EXPECT_EQ(list.Entries[1].Size, 2049u);
  EXPECT_EQ(list.Entries[2].Pointer, picture);
  EXPECT_EQ(list.Entries[3].Pointer, palette);
  // No size was passed for the palette, yet the entry must still record one.
  EXPECT_EQ(list.Entries[3].Size, 768u);
}

TEST_F(TrackedMemoryTest, TheHundredAndFirstBlockIsRefusedWithTheMessage) {
  // Dismisses the out-of-memory message of the 101st request.
  rig.host.IdleTicks(12);
  rig.host.Snapshot("message");
  rig.host.KeyNamed("Esc");
  for (int i = 1; i <= 100; ++i) {
    uint8_t* p = nullptr;
    ASSERT_FALSE(TrackedAlloc(rig.tk, p, 16, list)) << i;
  }
  // The hundred requests that fit must not have shown the message or used up the script.
  EXPECT_TRUE(rig.host.Snapshots().empty());
  // The list's address serves only as a known value other than null, so a pointer set to null on
  // failure would be noticed. It is never read through.
  uint8_t* marker = reinterpret_cast<uint8_t*>(&list);
  uint8_t* p = marker;
  EXPECT_TRUE(TrackedAlloc(rig.tk, p, 16, list));
  EXPECT_EQ(p, marker);  // unchanged on failure
  EXPECT_EQ(list.Count, 100);
  ASSERT_EQ(rig.host.Snapshots().size(), 1u);
  EXPECT_EQ(rig.tk.Message.Title, "Error");
  EXPECT_EQ(rig.tk.Message.Text, "Not enough memory.");
  EXPECT_TRUE(rig.host.ScriptDone());
}

TEST_F(TrackedMemoryTest, ABlockLargerThanTheHeapGivesIsRefused) {
  rig.host.IdleTicks(12);
  rig.host.KeyNamed("Esc");
  uint8_t* p = nullptr;
  // 65535 bytes is the largest request granted; one byte more is refused.
  EXPECT_FALSE(NotEnoughMemoryFor(65535));
  EXPECT_TRUE(NotEnoughMemoryFor(65536));
  EXPECT_TRUE(TrackedAlloc(rig.tk, p, 65536, list));
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(list.Count, 0);
  EXPECT_TRUE(rig.host.ScriptDone());
}

TEST_F(TrackedMemoryTest, FreeingBelowTheLastEntryKeepsTheCount) {
  uint8_t* a = nullptr;
  uint8_t* b = nullptr;
  uint8_t* c = nullptr;
  TrackedAlloc(rig.tk, a, 10, list);
  TrackedAlloc(rig.tk, b, 10, list);
  TrackedFree(a, 10, list);
  // The first block is entry 1 of 2, so its entry is emptied but Count stays.
  EXPECT_EQ(list.Count, 2);
  TrackedFree(b, 10, list);
  // Count drops by one only, although entry 1 below is empty as well.
  EXPECT_EQ(list.Count, 1);
  TrackedAlloc(rig.tk, c, 10, list);
  EXPECT_EQ(list.Count, 2);
  // A new block goes after Count, into entry 2; the free entry 1 is not used again.
  EXPECT_EQ(list.Entries[2].Pointer, c);
  EXPECT_EQ(list.Entries[1].Pointer, nullptr);
  // A pointer not in the list is ignored.
  int other = 0;
  TrackedFree(&other, 4, list);
  EXPECT_EQ(list.Count, 2);
}

TEST_F(TrackedMemoryTest, FreeingAnEmptyHandleDoesNothing) {
  uint8_t* a = nullptr;
  uint8_t* b = nullptr;
  uint8_t* c = nullptr;
  TrackedAlloc(rig.tk, a, 10, list);
  TrackedAlloc(rig.tk, b, 10, list);
  TrackedAlloc(rig.tk, c, 10, list);
  TrackedFree(b, 10, list);
  TrackedFree(c, 10, list);
  // Entry 2 is free and now the last: a null handle must not match it.
  EXPECT_EQ(list.Count, 2);
  TrackedFree(nullptr, 10, list);
  EXPECT_EQ(list.Count, 2);
  EXPECT_EQ(list.Entries[1].Pointer, a);
}

TEST_F(TrackedMemoryTest, FreeAllReleasesEverythingAndKeepsTheCount) {
  for (int i = 0; i < 5; ++i) {
    Picture* p = nullptr;
    TrackedAlloc(rig.tk, p, 1000, list);
  }
  // A weak pointer does not keep the block alive, so its expiry proves the memory was released and
  // not merely that the entry's raw pointer was cleared.
  std::weak_ptr<void> watch = list.Entries[3].Block;
  FreeAllTracked(list);
  EXPECT_EQ(list.Count, 5);
  EXPECT_TRUE(watch.expired());
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(list.Entries[i].Pointer, nullptr);
}

}  // namespace
}  // namespace px
