#include "screen/cursor_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

namespace px {
namespace {

TEST(CursorShapes, EveryShapeKeepsTheScreenAndInverts) {
  for (const CursorShape* shape : {&ArrowCursor, &EraserCursor, &SmallFrameCursor,
                                   &LargeFrameCursor, &HBrushCursor, &VBrushCursor}) {
    for (const uint16_t row : shape->screen_mask) EXPECT_EQ(row, 0xFFFF);
  }
}

// The number of set pixels and the bounding box show that each table has its rows in order and
// none was mistyped or dropped.
struct ShapeFacts {
  const char* name;
  const CursorShape* shape;
  int pixels;
  int first_row, last_row;  // rows holding any pixel
  int left, right;          // columns, 0 the leftmost (bit 15)
};

class CursorShapeTest : public ::testing::TestWithParam<ShapeFacts> {};

TEST_P(CursorShapeTest, HasItsPicture) {
  const ShapeFacts& f = GetParam();
  int pixels = 0;
  int first_row = 16, last_row = -1, left = 16, right = -1;
  for (int row = 0; row < 16; ++row) {
    const uint16_t bits = f.shape->cursor_mask[row];
    pixels += std::popcount(bits);
    if (bits == 0) continue;
    first_row = std::min(first_row, row);
    last_row = row;
    left = std::min(left, std::countl_zero(bits));
    right = std::max(right, 15 - std::countr_zero(bits));
  }
  EXPECT_EQ(pixels, f.pixels);
  EXPECT_EQ(first_row, f.first_row);
  EXPECT_EQ(last_row, f.last_row);
  EXPECT_EQ(left, f.left);
  EXPECT_EQ(right, f.right);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CursorShapeTest,
    ::testing::Values(ShapeFacts{"Arrow", &ArrowCursor, 24, 0, 9, 0, 5},
                      ShapeFacts{"Eraser", &EraserCursor, 32, 0, 9, 0, 9},
                      ShapeFacts{"SmallFrame", &SmallFrameCursor, 20, 0, 9, 0, 9},
                      ShapeFacts{"LargeFrame", &LargeFrameCursor, 20, 0, 15, 0, 15},
                      ShapeFacts{"HBrush", &HBrushCursor, 48, 0, 12, 0, 7},
                      ShapeFacts{"VBrush", &VBrushCursor, 46, 0, 7, 0, 11}),
    [](const ::testing::TestParamInfo<ShapeFacts>& info) { return info.param.name; });

TEST(CursorShapes, ArrowTipIsAtTheHotSpot) {
  EXPECT_EQ(ArrowCursor.cursor_mask[0], 0x8000);
  EXPECT_EQ(ArrowCursor.cursor_mask[9], 0x0800);
  EXPECT_EQ(LargeFrameCursor.cursor_mask[15], 0xE007);
}

}  // namespace
}  // namespace px
