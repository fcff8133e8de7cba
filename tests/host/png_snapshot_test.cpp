/*
 * Saves a 320 by 200 palette screen as a PNG, reads the file back and checks single pixels. SetUp
 * gives each test a fresh screen, colour table and one-pixel pointer shape, attached to a headless
 * host. The tests then vary the pointer and the scale, or go through saves and reads that have to
 * return false.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "host/headless_host.h"
#include "host/png_file.h"
#include "support/temp_dir.h"

namespace px {
namespace {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

Rgb PixelAt(const RgbImage& image, int x, int y) {
  // Rows follow each other without padding, three bytes a pixel: (5, 5) in an image 320 wide
  // starts at (5 * 320 + 5) * 3 = 4815.
  const size_t at = (static_cast<size_t>(y) * image.width + x) * 3;
  return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

class PngSnapshotTest : public testing::Test {
 protected:
  void SetUp() override {
    m_screen.fill(0);
    m_dac.fill(0);
    // Entry 1 pure red, entry 2 a grey of 32, entry FEh (1 inverted) green.
    m_dac[3 * 1] = 63;
    // Levels run from 0 to 63 and are widened to 0 to 255 in the image, so 32 comes out as 130.
    m_dac[3 * 2] = m_dac[3 * 2 + 1] = m_dac[3 * 2 + 2] = 32;
    m_dac[3 * 0xFE + 1] = 63;
    m_screen[5 * kScreenWidth + 5] = 2;
    m_screen[199 * kScreenWidth + 319] = 1;
    m_screen[0] = 1;
    m_host.AttachScreen(m_screen, m_dac);
    CursorShape dot{};
    // A set screen mask bit keeps the pixel and a set cursor mask bit inverts it: index 1 becomes
    // 1 xor FFh = FEh.
    dot.screen_mask.fill(0xFFFF);
    dot.cursor_mask[0] = 0x8000;  // one pixel at the hot spot
    m_host.SetPointerShape(dot);
  }

  std::array<uint8_t, kScreenBytes> m_screen;
  std::array<uint8_t, kDacBytes> m_dac;
  HeadlessHost m_host;
  test::TempDir m_dir;
};

TEST_F(PngSnapshotTest, WrittenAndReadBackThroughTheDac) {
  const std::string path = m_dir.File("shot.png");
  ASSERT_TRUE(m_host.SavePng(path));
  RgbImage image;
  ASSERT_TRUE(ReadPng(path, image));
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 200);
  EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{255, 0, 0}));  // pointer hidden: index 1 as it is
  EXPECT_EQ(PixelAt(image, 5, 5), (Rgb{130, 130, 130}));
  EXPECT_EQ(PixelAt(image, 319, 199), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(image, 1, 0), (Rgb{0, 0, 0}));
}

TEST_F(PngSnapshotTest, PointerCompositedWhenVisibleAndScaled) {
  m_host.SetPointerVisible(true);
  m_host.SetMousePosition(0, 0);
  const std::string path = m_dir.File("scaled.png");
  ASSERT_TRUE(m_host.SavePng(path, 2));
  RgbImage image;
  ASSERT_TRUE(ReadPng(path, image));
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 400);
  // Index 1 under the pointer shows as index FEh.
  EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(image, 1, 1), (Rgb{0, 255, 0}));
  // At scale 2 screen pixel (5, 5) covers 10 and 11 in both directions.
  EXPECT_EQ(PixelAt(image, 10, 10), (Rgb{130, 130, 130}));
  EXPECT_EQ(PixelAt(image, 11, 11), (Rgb{130, 130, 130}));
  EXPECT_EQ(PixelAt(image, 639, 399), (Rgb{255, 0, 0}));
  // The screen memory keeps its index.
  EXPECT_EQ(m_screen[0], 1);
}

TEST_F(PngSnapshotTest, FailuresAreReported) {
  EXPECT_FALSE(m_host.SavePng(m_dir.File("missing/dir/shot.png")));
  EXPECT_FALSE(m_host.SavePng(m_dir.File("zero.png"), 0));
  HeadlessHost unattached;
  EXPECT_FALSE(unattached.SavePng(m_dir.File("none.png")));
  RgbImage image;
  // The refused save above must not leave a readable picture under this name.
  EXPECT_FALSE(ReadPng(m_dir.File("none.png"), image));
  test::WriteBytes(m_dir.File("bad.png"), {'n', 'o', 't', ' ', 'p', 'n', 'g'});
  EXPECT_FALSE(ReadPng(m_dir.File("bad.png"), image));
}

}  // namespace
}  // namespace px
