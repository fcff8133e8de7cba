// The block's transparent paste at every edge of the screen, and the two mirrors.

#include <gtest/gtest.h>
#include <ostream>

#include <cstdint>
#include <vector>

#include "editing/block_models.h"
#include "editing/block_operations.h"
#include "files/picture.h"
#include "screen/vga.h"
#include "support/param_names.h"
#include "support/screen_probe.h"

namespace px {
namespace {

Picture PictureOf(uint16_t width, uint16_t height, std::vector<uint8_t> pixels) {
  Picture picture = MakePicture();
  picture.width = width;
  picture.height = height;
  std::copy(pixels.begin(), pixels.end(), picture.pixels.begin());
  return picture;
}

test::ModelBlock ModelOf(const Picture& picture) {
  test::ModelBlock block{picture.width, picture.height, {}};
  block.pixels.assign(picture.pixels.begin(),
                      picture.pixels.begin() + picture.width * picture.height);
  return block;
}

// A 7 x 6 block of colours 100.. with the transparent colour 7 on a diagonal and in a corner.
Picture SpriteBlock() {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 7; ++j) {
      pixels.push_back(static_cast<uint8_t>(i == j || (i == 5 && j == 6) ? 7 : 100 + i * 7 + j));
    }
  }
  return PictureOf(7, 6, pixels);
}

struct SpriteCase {
  int x;
  int y;
};

void PrintTo(const SpriteCase& c, std::ostream* out) {
  *out << "at " << c.x << "," << c.y;
}

class PutSpriteAt : public ::testing::TestWithParam<SpriteCase> {};

// Wherever the block lands, only its part on the screen is drawn, nothing wraps into the next
// row or past the last one, and the transparent pixels show the screen as it was.
TEST_P(PutSpriteAt, DrawsOnlyOnTheScreenAndSkipsTheTransparentColour) {
  const SpriteCase c = GetParam();
  Vga vga;
  test::FillPattern(vga.Memory(), 5);
  test::ModelScreen expected(vga.Memory().begin(), vga.Memory().end());
  const Picture block = SpriteBlock();
  test::PasteModel(expected, ModelOf(block), c.x, c.y, uint8_t{7});
  PutSprite(vga, c.x, c.y, block, 7);
  test::ScreenBytes want{};
  std::copy(expected.begin(), expected.end(), want.begin());
  EXPECT_TRUE(test::SameScreen(want, vga.Memory())) << c.x << "," << c.y;
}

INSTANTIATE_TEST_SUITE_P(Edges, PutSpriteAt,
                         ::testing::Values(SpriteCase{100, 80}, SpriteCase{-3, -2},
                                           SpriteCase{316, 50}, SpriteCase{319, 199},
                                           SpriteCase{50, 197}, SpriteCase{-6, 100},
                                           SpriteCase{100, -5}, SpriteCase{320, 10},
                                           SpriteCase{10, 200}, SpriteCase{-7, -6},
                                           SpriteCase{-40000, 40000}, SpriteCase{0, 0}),
                         test::PrintedName());

TEST(PutSprite, AnEmptyPictureOrOneLargerThanItsStorageDrawsOnlyWhatIsStored) {
  Vga vga;
  test::FillPattern(vga.Memory(), 9);
  const test::ScreenBytes before = vga.Memory();
  PutSprite(vga, 10, 10, PictureOf(0, 5, {}), 0);
  EXPECT_TRUE(test::SameScreen(before, vga.Memory()));
  // A header that claims more rows than the storage holds: only whole stored rows are drawn.
  Picture short_storage{2, 50, {1, 2, 3, 4, 5}};
  PutSprite(vga, 0, 0, short_storage, 0);
  test::ScreenBytes expected = before;
  test::SetAt(expected, 0, 0, 1);
  test::SetAt(expected, 1, 0, 2);
  test::SetAt(expected, 0, 1, 3);
  test::SetAt(expected, 1, 1, 4);
  EXPECT_TRUE(test::SameScreen(expected, vga.Memory()));
}

struct MirrorCase {
  const char* name;
  uint16_t width;
  uint16_t height;
  std::vector<uint8_t> pixels;
  bool horizontal;
  std::vector<uint8_t> expected;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const MirrorCase& c, std::ostream* out) {
  *out << c.name;
}

class Mirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(Mirror, ExchangesColumnsOrRowsAndKeepsTheMiddle) {
  const MirrorCase& c = GetParam();
  Picture picture = PictureOf(c.width, c.height, c.pixels);
  const Picture original = picture;
  c.horizontal ? MirrorBlockH(picture) : MirrorBlockV(picture);
  EXPECT_EQ(std::vector<uint8_t>(picture.pixels.begin(), picture.pixels.begin() + c.pixels.size()),
            c.expected)
      << c.name;
  EXPECT_EQ(picture.width, c.width);
  EXPECT_EQ(picture.height, c.height);
  // Mirroring twice gives the block back.
  c.horizontal ? MirrorBlockH(picture) : MirrorBlockV(picture);
  EXPECT_EQ(picture.pixels, original.pixels) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, Mirror,
    ::testing::Values(MirrorCase{"three_wide", 3, 1, {1, 2, 3}, true, {3, 2, 1}},
                      MirrorCase{"four_wide", 4, 1, {1, 2, 3, 4}, true, {4, 3, 2, 1}},
                      MirrorCase{"two_rows", 3, 2, {1, 2, 3, 4, 5, 6}, true, {3, 2, 1, 6, 5, 4}},
                      MirrorCase{"one_row_upside_down", 4, 1, {1, 2, 3, 4}, false, {1, 2, 3, 4}},
                      MirrorCase{"three_rows", 2, 3, {1, 2, 3, 4, 5, 6}, false, {5, 6, 3, 4, 1, 2}},
                      MirrorCase{"four_rows", 1, 4, {1, 2, 3, 4}, false, {4, 3, 2, 1}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace px
