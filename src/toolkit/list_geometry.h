#pragma once
// The arithmetic of a scrolling list: the last useful first row, whether it can scroll down,
// where the thumb stands on its track, and which row a point lies on. Kept apart from the
// drawing so that it can be checked as numbers.

#include <cstdint>

namespace px {

// L: the first-row position that shows the last item on the last row, in 32 bits.
constexpr int32_t ListLastTop(int32_t item_count, int32_t page_size) {
  return item_count - page_size + 1;
}

// Scrolling down is possible only while the items overflow the page and the last item is not
// yet on the last row.
constexpr bool ListCanScrollDown(int32_t top, int32_t item_count, int32_t page_size) {
  return item_count > page_size && top < ListLastTop(item_count, page_size);
}

// The thumb's offset below its top position: ((Top - 1) * track) div (ItemCount - PageSize + 1)
// in exact integers (a float product can land one below an exact quotient). A Top outside
// 1..L, left by a caller that shrank the item count, keeps the thumb inside 0..track.
constexpr int32_t ListThumbOffset(int32_t top, int32_t item_count, int32_t page_size,
                                  int32_t track) {
  if (item_count <= page_size || track <= 0) return 0;
  const int64_t position = top < 1 ? 0 : top - 1;
  const int64_t offset = position * track / ListLastTop(item_count, page_size);
  return offset > track ? track : static_cast<int32_t>(offset);
}

// The track's length for a list of `lines` rows: DownButton.Y - UpButton.Y - UpButton.H -
// Thumb.H - 2 with the buttons InitList places, that is 10 * lines - 32.
constexpr int32_t ListTrackLength(int32_t lines) {
  return 10 * lines - 32;
}

// The row (1-based) under a point `dy` pixels below the list's top edge; a point on the frame
// row below the last full row gives lines + 1.
constexpr int32_t ListRowAt(int32_t dy) {
  return dy / 10 + 1;
}

}  // namespace px
