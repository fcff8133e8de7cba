/*
 * Checks two helpers that change colours in place: one fills a picture's pixels from the start by
 * count, the other swaps one colour for another inside a screen rectangle. The fill is limited by
 * the pixel storage, not by width times height. The rectangle leaves out its right and bottom
 * edges and is cut to the screen. The screen tests compare sets of changed positions against a
 * known background.
 */
#include "fonts/picture_colour.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/screen_probe.h"

namespace px {
namespace {

using test::Pixels;
using test::PixelsNot;

TEST(FillPictureTest, FillsFromTheFirstPixelAndKeepsTheSize) {
  Picture picture = MakePicture();
  picture.width = 20;
  picture.height = 20;
  picture.pixels.assign(picture.pixels.size(), 9);
  FillPicture(picture, 5, 3);
  EXPECT_EQ(picture.width, 20);
  EXPECT_EQ(picture.height, 20);
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(picture.pixels[i], i < 5 ? 3 : 9) << i;
}

TEST(FillPictureTest, ACountBeyondThePictureFillsTheRestOfTheBuffer) {
  // The shell clears full-size buffers with 64000, whatever picture they hold.
  Picture picture = MakePicture();
  picture.width = 20;
  picture.height = 20;
  picture.pixels.assign(picture.pixels.size(), 9);
  // The picture is 20 x 20, yet index 400 must change too if the storage goes that far: a limit of
  // width times height would leave the 9 there.
  FillPicture(picture, 64000, 0);
  EXPECT_EQ(picture.width, 20);
  EXPECT_EQ(picture.height, 20);
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
    ASSERT_EQ(picture.pixels[i], i < 64000 ? 0 : 9) << i;
  }
}

TEST(FillPictureTest, NeverPastTheStorage) {
  // The pixel storage is exactly 400 bytes, so the address sanitizer sees any byte beyond.
  Picture picture;
  picture.width = 20;
  picture.height = 20;
  picture.pixels.assign(400, 9);
  FillPicture(picture, 64000, 1);
  EXPECT_EQ(picture.pixels, std::vector<uint8_t>(400, 1));
  Picture empty;
  FillPicture(empty, 64000, 1);
  EXPECT_TRUE(empty.pixels.empty());
}

// The screen holds colour 7 everywhere, plus a 3 at (12, 10).
class ReplaceColourTest : public ::testing::Test {
 protected:
  // StaysOnTheScreen also calls this between drawings to repaint the screen; otherwise pixels
  // changed by one call would show up in the check of the next.
  void SetUp() override {
    m_vga.Memory().fill(7);
    m_vga.Memory()[10 * kScreenWidth + 12] = 3;
  }

  // The marker at (12, 10) differs from 7 from the start, so it is taken out here. A test that
  // cares about it has to read it directly.
  Pixels Changed() const {
    Pixels out = PixelsNot(m_vga, 7);
    out.erase({12, 10});
    return out;
  }

  Vga m_vga;
};

Pixels Rect(int x1, int y1, int x2, int y2) {  // x1..x2-1, y1..y2-1
  Pixels out;
  for (int y = y1; y < y2; ++y) {
    for (int x = x1; x < x2; ++x) out.insert({x, y});
  }
  return out;
}

TEST_F(ReplaceColourTest, LastRowAndColumnStay) {
  ReplaceColour(m_vga, 10, 10, 20, 12, 5, 7);
  Pixels expected = Rect(10, 10, 20, 12);
  expected.erase({12, 10});
  EXPECT_EQ(Changed(), expected);
  for (const auto& [x, y] : Changed()) EXPECT_EQ(m_vga.Memory()[y * kScreenWidth + x], 5);
  EXPECT_EQ(m_vga.Memory()[10 * kScreenWidth + 12], 3) << "not the old colour: kept";
}

TEST_F(ReplaceColourTest, OnlyTheOldColourChanges) {
  ReplaceColour(m_vga, 10, 10, 20, 12, 9, 3);
  EXPECT_EQ(PixelsNot(m_vga, 7), (Pixels{{12, 10}}));
  EXPECT_EQ(m_vga.Memory()[10 * kScreenWidth + 12], 9);
}

TEST_F(ReplaceColourTest, EmptyAndReversedRectanglesChangeNothing) {
  // The corners are not swapped into order: a rectangle with x1 >= x2 or y1 >= y2 is empty.
  const std::vector<std::array<int16_t, 4>> cases = {
      {10, 10, 20, 10}, {10, 10, 10, 20}, {20, 12, 10, 10}, {20, 10, 10, 12}, {10, 12, 20, 10}};
  for (const auto& [x1, y1, x2, y2] : cases) {
    ReplaceColour(m_vga, x1, y1, x2, y2, 1, 7);
    EXPECT_TRUE(Changed().empty()) << x1 << "," << y1 << "," << x2 << "," << y2;
  }
}

TEST_F(ReplaceColourTest, StaysOnTheScreen) {
  ReplaceColour(m_vga, -5, -5, 3, 2, 1, 7);
  EXPECT_EQ(Changed(), Rect(0, 0, 3, 2));
  SetUp();
  ReplaceColour(m_vga, 318, 198, 400, 300, 1, 7);
  EXPECT_EQ(Changed(), Rect(318, 198, 320, 200));
  SetUp();
  // The widest range 16 bits allow: the sides, 65535 long, do not fit in int16_t, and clipping
  // must still give the whole screen. The one pixel missing from the count is the marker.
  ReplaceColour(m_vga, -32768, -32768, 32767, 32767, 1, 7);
  EXPECT_EQ(Changed().size(), static_cast<std::size_t>(kScreenBytes - 1));
  // Rectangles wholly off one side of the screen change nothing.
  for (const auto& [x1, y1, x2, y2] :
       std::vector<std::array<int16_t, 4>>{{320, 0, 400, 200},
                                           {400, 190, 500, 200},
                                           {-50, 0, -10, 200},
                                           {0, 200, 320, 300},
                                           {0, -40, 320, -1},
                                           {32767, 199, 32767, 200}}) {
    SetUp();
    ReplaceColour(m_vga, x1, y1, x2, y2, 1, 7);
    EXPECT_TRUE(Changed().empty()) << x1 << "," << y1 << "," << x2 << "," << y2;
  }
}

}  // namespace
}  // namespace px
