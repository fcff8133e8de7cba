/*
 * Compares the bit masks of six mouse pointers with pictures drawn in text. One test requires each
 * screen mask to be all ones; the other turns each row of a cursor mask into a string and compares
 * it with a line of the table. Both lists are written by hand, so a new pointer has to be added to
 * each of them to be checked.
 */
#include "screen/cursor_shapes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace px {
namespace {

// Under the usual mouse-driver rule a pixel becomes (screen AND screen_mask) XOR cursor_mask. With
// 0xFFFF the AND changes nothing, so a clear cursor bit leaves the pixel as it was and a set bit
// inverts it.
TEST(CursorShapes, EveryShapeKeepsTheScreenAndInverts) {
  for (const CursorShape* shape : {&ArrowCursor, &EraserCursor, &SmallFrameCursor,
                                   &LargeFrameCursor, &HBrushCursor, &VBrushCursor}) {
    for (const uint16_t row : shape->screen_mask) EXPECT_EQ(row, 0xFFFF);
  }
}

// Each pointer as a picture of its cursor mask, one line per row from the top, the leftmost
// pixel (bit 15 of the row's word) first; rows after the last line are empty. Every row of the
// mask is compared, so a mistyped or dropped word shows as a wrong row.
struct ShapePicture {
  const char* name;
  const CursorShape* shape;
  // At most 16 strings, each exactly 16 characters long, since they are compared with RowPicture's
  // full-width output; a line without its trailing dots fails even if the mask is right.
  std::vector<std::string> rows;
};

void PrintTo(const ShapePicture& p, std::ostream* os) {
  *os << p.name;
}

class CursorShapeTest : public ::testing::TestWithParam<ShapePicture> {};

// For 0xA000 bits 15 and 13 are set, which gives #.# and thirteen dots, the arrow's third row.
std::string RowPicture(uint16_t bits) {
  std::string row;
  // The counter is signed so that the loop can end at -1.
  for (int bit = 15; bit >= 0; --bit) row.push_back(((bits >> bit) & 1) != 0 ? '#' : '.');
  return row;
}

TEST_P(CursorShapeTest, HasItsPicture) {
  const ShapePicture& p = GetParam();
  // The loop stops after 16 rows, so the extra lines of a longer picture would go unnoticed
  // without this check.
  ASSERT_LE(p.rows.size(), 16u);
  for (std::size_t row = 0; row < 16; ++row) {
    // Arrow has ten lines, so its rows 10 to 15 must be sixteen dots. The size is tested first,
    // which keeps p.rows from being read past its end.
    const std::string expected = row < p.rows.size() ? p.rows[row] : std::string(16, '.');
    EXPECT_EQ(RowPicture(p.shape->cursor_mask[row]), expected) << "row " << row;
  }
}

// Only the addresses of the shapes are stored here and the masks are read when the test runs, so
// the order in which globals are initialised doesn't matter.
const ShapePicture kShapePictures[] = {
    // An outline arrow 6 wide and 10 high, its tip at the hot spot.
    ShapePicture{"Arrow",
                 &ArrowCursor,
                 {
                     "#...............",
                     "##..............",
                     "#.#.............",
                     "#..#............",
                     "#...#...........",
                     "#.####..........",
                     "####............",
                     "#..##...........",
                     "...##...........",
                     "....#...........",
                 }},
    // A square outline 10 x 10 with rounded corners.
    ShapePicture{"Eraser",
                 &EraserCursor,
                 {
                     ".########.......",
                     "#........#......",
                     "#........#......",
                     "#........#......",
                     "#........#......",
                     "#........#......",
                     "#........#......",
                     "#........#......",
                     "#........#......",
                     ".########.......",
                 }},
    // Four corner brackets enclosing 10 x 10.
    ShapePicture{"SmallFrame",
                 &SmallFrameCursor,
                 {
                     "###....###......",
                     "#........#......",
                     "#........#......",
                     "................",
                     "................",
                     "................",
                     "................",
                     "#........#......",
                     "#........#......",
                     "###....###......",
                 }},
    // Four corner brackets enclosing 16 x 16.
    ShapePicture{"LargeFrame",
                 &LargeFrameCursor,
                 {
                     "###..........###",
                     "#..............#",
                     "#..............#",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "................",
                     "#..............#",
                     "#..............#",
                     "###..........###",
                 }},
    ShapePicture{"HBrush",
                 &HBrushCursor,
                 {
                     "#######.........",
                     ".#######........",
                     ".#.#.#.#........",
                     ".#.....#........",
                     ".#.....#........",
                     ".#######........",
                     ".#######........",
                     "................",
                     "................",
                     "...###..........",
                     "...###..........",
                     "...###..........",
                     "...###..........",
                 }},
    ShapePicture{"VBrush",
                 &VBrushCursor,
                 {
                     "#...............",
                     "######..........",
                     "##..##..........",
                     "###.##..####....",
                     "##..##..####....",
                     "###.##..####....",
                     "##..##..........",
                     ".#####..........",
                 }},
};

// Each name ends the full test name, as in Shapes/CursorShapeTest.HasItsPicture/Arrow, so it must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, CursorShapeTest, ::testing::ValuesIn(kShapePictures),
                         [](const ::testing::TestParamInfo<ShapePicture>& test) {
                           return test.param.name;
                         });

}  // namespace
}  // namespace px
