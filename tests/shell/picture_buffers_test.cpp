/*
 * Checks that storing the screen overwrites a picture's size and pixels and reports whether either
 * differed, and that a palette entry lands in three consecutive bytes.
 */
#include <gtest/gtest.h>

#include "screen/primitives.h"
#include "shell/picture_buffers.h"

namespace px {
namespace {

TEST(StoreScreenInto, CopiesTheScreenAndSaysWhetherAnythingChanged) {
  Vga vga;
  for (std::size_t i = 0; i < vga.Memory().size(); ++i) vga.Memory()[i] = static_cast<uint8_t>(i);
  Picture picture = MakePicture();
  picture.width = 100;
  picture.height = 50;
  EXPECT_TRUE(StoreScreenInto(vga, picture)) << "a new size is a change";
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.height, 200);
  EXPECT_TRUE(std::equal(vga.Memory().begin(), vga.Memory().end(), picture.pixels.begin()));
  EXPECT_FALSE(StoreScreenInto(vga, picture)) << "the same screen again";
  PutPixel(vga, 319, 199, 77);
  EXPECT_TRUE(StoreScreenInto(vga, picture)) << "one pixel, the very last";
  // The last pixel is at 199 * 320 + 319 = 63999, so a comparison that stopped early would miss
  // it.
  EXPECT_EQ(picture.pixels[63999], 77);
}

TEST(SetPaletteEntry, SetsTheThreeComponentsOfOneEntry) {
  Palette palette{};
  SetPaletteEntry(palette, 255, 1, 2, 3);
  SetPaletteEntry(palette, 0, 63, 62, 61);
  // Entry 255 starts at 255 * 3 = 765.
  EXPECT_EQ(palette[765], 1);
  EXPECT_EQ(palette[767], 3);
  EXPECT_EQ(palette[0], 63);
  EXPECT_EQ(palette[2], 61);
  // Entry 1 starts here and must stay untouched.
  EXPECT_EQ(palette[3], 0);
}

}  // namespace
}  // namespace px
