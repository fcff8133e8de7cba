/*
 * Checks the copying of a 50 x 30 block of pixels from the screen into a picture and back. For
 * each origin a patterned screen is copied out, the copy is overwritten with one colour and put
 * back, and the whole screen is compared with an expected image. Origins near the right and bottom
 * edges cover blocks that hang partly off the screen.
 */
#include "editing/magnify_area.h"

#include <gtest/gtest.h>

#include "paint_rig.h"
#include "support/screen_probe.h"

namespace px {
namespace {

using test::ScreenBytes;

constexpr uint8_t kOutside = 3;

class MagnifyAreaCopies : public ::testing::TestWithParam<PaintPoint> {
 protected:
  MagnifyAreaCopies() { test::FillPattern(vga.Memory(), 5); }
  Vga vga;
};

TEST_P(MagnifyAreaCopies, TakeTheScreenPartAndPutBackOnlyThatPart) {
  const PaintPoint origin = GetParam();
  const ScreenBytes before = vga.Memory();
  // Exactly the 1500 pixels of the area, so that a write past them is caught by the sanitizer.
  Picture area = MakePicture(4 + kMagnifyPixels);
  TakeMagnifyArea(vga, origin, kOutside, area);
  ASSERT_EQ(area.width, 50);
  ASSERT_EQ(area.height, 30);
  for (int32_t r = 0; r < kMagnifyRows; ++r) {
    for (int32_t c = 0; c < kMagnifyColumns; ++c) {
      const int32_t x = origin.x + c;
      const int32_t y = origin.y + r;
      const bool on_screen = x < kScreenWidth && y < kScreenHeight;
      const uint8_t pixel = area.pixels[static_cast<std::size_t>(r * kMagnifyColumns + c)];
      // From origin (300, 5), columns 0 to 19 hold screen pixels and columns 20 to 49 hold
      // kOutside.
      ASSERT_EQ(pixel, on_screen ? test::At(before, x, y) : kOutside) << c << "," << r;
    }
  }
  // Every cell edited: only the ones on the screen come back.
  std::fill_n(area.pixels.begin(), kMagnifyPixels, 200);
  PutMagnifyArea(vga, origin, area);
  ScreenBytes expected = before;
  // Both corners are inclusive, hence 49 and 29: origin (271, 20) gives x 271 to 319 and y 20 to
  // 49.
  test::SetRect(expected, origin.x, origin.y, std::min(origin.x + 49, kScreenWidth - 1),
                std::min(origin.y + 29, kScreenHeight - 1), 200);
  EXPECT_TRUE(test::SameScreen(expected, vga.Memory()));
}

// (270, 170) is the last origin where the whole area fits, ending at (319, 199); from that corner
// itself only one pixel is on the screen.
INSTANTIATE_TEST_SUITE_P(Origins, MagnifyAreaCopies,
                         ::testing::Values(PaintPoint{0, 0}, PaintPoint{10, 20},
                                           PaintPoint{270, 170}, PaintPoint{271, 20},
                                           PaintPoint{300, 5}, PaintPoint{5, 185},
                                           PaintPoint{319, 199}),
                         [](const ::testing::TestParamInfo<PaintPoint>& test) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names.
                           return "at_" + std::to_string(test.param.x) + "_" +
                                  std::to_string(test.param.y);
                         });

TEST(MagnifyArea, AnAreaBufferTooSmallIsLeftAlone) {
  Vga vga;
  Picture area = MakePicture(100);
  TakeMagnifyArea(vga, {0, 0}, kOutside, area);
  // A width still at 0 shows that the copy was refused before the picture's header was set.
  EXPECT_EQ(area.width, 0);
  PutMagnifyArea(vga, {0, 0}, area);
}

}  // namespace
}  // namespace px
