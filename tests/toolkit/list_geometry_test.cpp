#include "toolkit/list_geometry.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(ListGeometry, ThumbOffsetIsTheExactIntegerQuotient) {
  struct Case {
    int32_t top, items, page, track, offset;
  };
  for (const Case& c : {
           Case{18, 30, 13, 98, 92},    // last page: 17 * 98 div 18 = 92
           Case{1, 30, 13, 98, 0},      // first page
           Case{10, 30, 13, 98, 49},    // 9 * 98 = 882 = 18 * 49: exact, not 48
           Case{1, 10, 13, 98, 0},      // fewer items than rows: thumb at the top
           Case{1, 13, 13, 98, 0},      // exactly one page
           Case{220, 232, 13, 98, 97},  // 219 * 98 div 220
           Case{2, 61, 13, 98, 2},      // 98 div 49 = 2, where 1 / 49 * 98 in doubles gives 1.99..
           Case{4, 15, 13, 98, 98},     // Top one past L = 3 after the count shrank: clamped
           Case{200, 30, 13, 98, 98},   // far past L
           Case{0, 30, 13, 98, 0},      // Top below 1
           Case{-40, 30, 13, 98, 0}, Case{5, 30, 3, -2, 0},  // a list too short for a track
       }) {
    EXPECT_EQ(ListThumbOffset(c.top, c.items, c.page, c.track), c.offset)
        << "top " << c.top << " items " << c.items;
  }
  EXPECT_EQ(ListTrackLength(13), 98);
  EXPECT_EQ(ListTrackLength(15), 118);
}

TEST(ListGeometry, ScrollingDownNeedsOverflowAndATopBelowTheLast) {
  EXPECT_EQ(ListLastTop(232, 13), 220);
  EXPECT_TRUE(ListCanScrollDown(219, 232, 13));
  EXPECT_FALSE(ListCanScrollDown(220, 232, 13));
  EXPECT_FALSE(ListCanScrollDown(1, 13, 13));
  EXPECT_FALSE(ListCanScrollDown(1, 10, 13));
  EXPECT_FALSE(ListCanScrollDown(1, 0, 13));
  // 32-bit: no wrap at the edges of the 16-bit item count
  EXPECT_EQ(ListLastTop(32767, 1), 32767);
  EXPECT_EQ(ListLastTop(-32768, 15), -32782);
}

}  // namespace
}  // namespace px
