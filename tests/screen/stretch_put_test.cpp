#include "screen/stretch_put.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "screen/vga.h"
#include "support/screen_probe.h"

namespace px {
namespace {

using test::SameScreen;
using test::ScreenBytes;

enum class Axis { kColumns, kRows };

// A W x H picture whose every pixel holds one byte of its own column (or row) number.
Picture CodedPicture(int width, int height, Axis axis, bool high_byte) {
  Picture picture;
  picture.width = static_cast<uint16_t>(width);
  picture.height = static_cast<uint16_t>(height);
  picture.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int value = axis == Axis::kColumns ? x : y;
      picture.pixels[static_cast<std::size_t>(y * width + x)] =
          static_cast<uint8_t>(high_byte ? value >> 8 : value & 0xFF);
    }
  }
  return picture;
}

// Which source column (or row) each on-screen pixel of the destination rectangle sampled,
// indexed by screen position; -1 where the rectangle leaves nothing on the screen. Checks along
// the way that every row agrees (columns) or every column agrees (rows), and that nothing outside
// the rectangle changed.
std::vector<int> Sampled(int width, int height, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                         Axis axis) {
  std::vector<int> screen_codes[2];
  for (int high = 0; high < 2; ++high) {
    Vga vga;
    test::FillPattern(vga.Memory(), 21);
    ScreenBytes outside = vga.Memory();
    const Palette dac_before = vga.Dac();
    StretchPut(vga, x1, y1, x2, y2, CodedPicture(width, height, axis, high == 1));
    EXPECT_EQ(vga.Dac(), dac_before);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (x >= x1 && x < x2 && y >= y1 && y < y2) {
          test::SetAt(outside, x, y, test::At(vga.Memory(), x, y));
        }
      }
    }
    EXPECT_TRUE(SameScreen(outside, vga.Memory())) << "outside the rectangle";

    const int along = axis == Axis::kColumns ? kScreenWidth : kScreenHeight;
    std::vector<int>& codes = screen_codes[high];
    codes.assign(static_cast<std::size_t>(along), -1);
    for (int y = std::max<int>(y1, 0); y < std::min<int>(y2, kScreenHeight); ++y) {
      for (int x = std::max<int>(x1, 0); x < std::min<int>(x2, kScreenWidth); ++x) {
        const int at = axis == Axis::kColumns ? x : y;
        const int value = test::At(vga.Memory(), x, y);
        int& code = codes[static_cast<std::size_t>(at)];
        if (code == -1) code = value;
        EXPECT_EQ(code, value) << "pixel " << x << "," << y << " disagrees with its line";
      }
    }
  }
  std::vector<int> result(screen_codes[0].size(), -1);
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (screen_codes[0][i] >= 0) result[i] = screen_codes[1][i] << 8 | screen_codes[0][i];
  }
  return result;
}

TEST(StretchPut, ThumbnailSamplesAfterAdvancing) {
  // 320 x 200 into 174 x 109: x step 235, y step 469.
  const std::vector<int> columns = Sampled(320, 200, 10, 20, 184, 129, Axis::kColumns);
  const std::vector<int> rows = Sampled(320, 200, 10, 20, 184, 129, Axis::kRows);
  EXPECT_EQ(columns[10], 1);  // 235 >> 7: the first pixel is not source column 0
  EXPECT_EQ(columns[183], 319);
  EXPECT_EQ(rows[20], 1);  // 469 >> 8
  EXPECT_EQ(rows[128], 199);
  for (int c = 0; c < 174; ++c)
    EXPECT_EQ(columns[static_cast<std::size_t>(10 + c)], (c + 1) * 235 >> 7);
  for (int r = 0; r < 109; ++r)
    EXPECT_EQ(rows[static_cast<std::size_t>(20 + r)], (r + 1) * 469 >> 8);
}

TEST(StretchPut, DoublingShowsTheLastRealColumnAndRowWhereTheStepDividesExactly) {
  const std::vector<int> columns = Sampled(160, 100, 0, 0, 320, 200, Axis::kColumns);
  const std::vector<int> rows = Sampled(160, 100, 0, 0, 320, 200, Axis::kRows);
  for (int c = 0; c < 319; ++c) EXPECT_EQ(columns[static_cast<std::size_t>(c)], (c + 1) / 2) << c;
  EXPECT_EQ(columns[319], 159);
  for (int r = 0; r < 199; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], (r + 1) / 2) << r;
  EXPECT_EQ(rows[199], 99);
}

TEST(StretchPut, SameSizeIsShiftedByOneColumnAndRow) {
  const std::vector<int> columns = Sampled(320, 200, 0, 0, 320, 200, Axis::kColumns);
  const std::vector<int> rows = Sampled(320, 200, 0, 0, 320, 200, Axis::kRows);
  for (int c = 0; c < 319; ++c) EXPECT_EQ(columns[static_cast<std::size_t>(c)], c + 1);
  EXPECT_EQ(columns[319], 319);
  for (int r = 0; r < 199; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], r + 1);
  EXPECT_EQ(rows[199], 199);
}

TEST(StretchPut, ShrinkingSamplesByTheTruncatedStep) {
  // 320 x 200 into 100 x 60: x step 409, y step 853.
  const std::vector<int> columns = Sampled(320, 200, 50, 70, 150, 130, Axis::kColumns);
  const std::vector<int> rows = Sampled(320, 200, 50, 70, 150, 130, Axis::kRows);
  EXPECT_EQ(columns[50], 3);
  EXPECT_EQ(columns[149], 319);
  EXPECT_EQ(rows[70], 3);
  EXPECT_EQ(rows[129], 199);
  for (int c = 0; c < 100; ++c)
    EXPECT_EQ(columns[static_cast<std::size_t>(50 + c)], (c + 1) * 409 >> 7);
  for (int r = 0; r < 60; ++r)
    EXPECT_EQ(rows[static_cast<std::size_t>(70 + r)], (r + 1) * 853 >> 8);
}

TEST(StretchPut, OnePixelFillsTheWholeRectangle) {
  Vga vga;
  test::FillPattern(vga.Memory(), 4);
  ScreenBytes expected = vga.Memory();
  Picture picture;
  picture.width = 1;
  picture.height = 1;
  picture.pixels = {0};  // colour 0 is copied like any other
  StretchPut(vga, 30, 40, 40, 50, picture);
  test::SetRect(expected, 30, 40, 39, 49, 0);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

TEST(StretchPut, EmptyOrReversedRectanglesAndEmptyPicturesDrawNothing) {
  Picture full = CodedPicture(320, 200, Axis::kColumns, false);
  Picture no_storage;
  no_storage.width = 5;
  no_storage.height = 5;
  Picture zero_width = full;
  zero_width.width = 0;
  Picture zero_height = full;
  zero_height.height = 0;
  struct Case {
    const char* name;
    int16_t x1, y1, x2, y2;
    const Picture* picture;
  };
  const Case kCases[] = {
      {"no columns (reads nothing)", 10, 10, 10, 50, &no_storage},
      {"no rows (reads nothing)", 10, 10, 50, 10, &no_storage},
      {"reversed columns", 50, 10, 10, 50, &full},
      {"reversed rows", 10, 50, 50, 10, &full},
      {"wholly off the screen", 400, 0, 500, 50, &full},
      {"wholly above the screen", 0, -60, 100, -1, &full},
      {"zero-width picture", 0, 0, 100, 100, &zero_width},
      {"zero-height picture", 0, 0, 100, 100, &zero_height},
  };
  for (const Case& c : kCases) {
    Vga vga;
    test::FillPattern(vga.Memory(), 9);
    const ScreenBytes expected = vga.Memory();
    StretchPut(vga, c.x1, c.y1, c.x2, c.y2, *c.picture);
    EXPECT_TRUE(SameScreen(expected, vga.Memory())) << c.name;
  }
}

TEST(StretchPut, RectanglesLeavingTheScreenDrawOnlyTheirVisiblePart) {
  // 40 x 20 into 40 x 20 at the bottom-right corner: steps 128 and 256.
  std::vector<int> columns = Sampled(40, 20, 300, 190, 340, 210, Axis::kColumns);
  std::vector<int> rows = Sampled(40, 20, 300, 190, 340, 210, Axis::kRows);
  for (int x = 300; x < 320; ++x) EXPECT_EQ(columns[static_cast<std::size_t>(x)], x - 300 + 1);
  for (int y = 190; y < 200; ++y) EXPECT_EQ(rows[static_cast<std::size_t>(y)], y - 190 + 1);

  // The same at the top-left: the visible part keeps the sampling of the whole rectangle.
  columns = Sampled(40, 20, -10, -5, 30, 15, Axis::kColumns);
  rows = Sampled(40, 20, -10, -5, 30, 15, Axis::kRows);
  for (int x = 0; x < 29; ++x) EXPECT_EQ(columns[static_cast<std::size_t>(x)], x + 10 + 1);
  EXPECT_EQ(columns[29], 39);
  EXPECT_EQ(columns[30], -1);
  for (int y = 0; y < 14; ++y) EXPECT_EQ(rows[static_cast<std::size_t>(y)], y + 5 + 1);
  EXPECT_EQ(rows[14], 19);
  EXPECT_EQ(rows[15], -1);

  // A rectangle spanning the whole 16-bit range covers the screen.
  columns = Sampled(320, 200, -32768, -32768, 32767, 32767, Axis::kColumns);
  for (int x = 0; x < kScreenWidth; ++x) EXPECT_GE(columns[static_cast<std::size_t>(x)], 0);
}

TEST(StretchPut, WideAndTallSourcesUseWiderSteps) {
  // 640 x 100 into 320 x 100: x step 256 (beyond 16-bit fixed point).
  std::vector<int> columns = Sampled(640, 100, 0, 0, 320, 100, Axis::kColumns);
  for (int c = 0; c < 319; ++c) EXPECT_EQ(columns[static_cast<std::size_t>(c)], (c + 1) * 2);
  EXPECT_EQ(columns[319], 639);

  // 100 x 400 into 100 x 200: y step 512.
  std::vector<int> rows = Sampled(100, 400, 0, 0, 100, 200, Axis::kRows);
  for (int r = 0; r < 199; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], (r + 1) * 2);
  EXPECT_EQ(rows[199], 399);

  // 100 x 300 into 100 x 200: y step 384, not exact.
  rows = Sampled(100, 300, 0, 0, 100, 200, Axis::kRows);
  for (int r = 0; r < 199; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r)], (r + 1) * 384 >> 8);
  EXPECT_EQ(rows[199], 299);

  // 1000 x 64 into 100 x 64: x step 1280.
  columns = Sampled(1000, 64, 0, 0, 100, 64, Axis::kColumns);
  for (int c = 0; c < 99; ++c) EXPECT_EQ(columns[static_cast<std::size_t>(c)], (c + 1) * 10);
  EXPECT_EQ(columns[99], 999);
}

TEST(StretchPut, NeverReadsPastThePictureStorage) {
  // Ten rows claimed, five stored: the rows with nothing behind them show colour 0.
  Picture picture = CodedPicture(10, 10, Axis::kRows, false);
  for (auto& pixel : picture.pixels) pixel = static_cast<uint8_t>(pixel + 100);
  picture.pixels.resize(45);  // rows 0..3 and half of row 4
  picture.pixels.shrink_to_fit();
  Vga vga;
  test::FillPattern(vga.Memory(), 2);
  ScreenBytes expected = vga.Memory();
  // Step 256 both ways: destination row r shows source row r + 1, the last one row 9.
  StretchPut(vga, 0, 0, 10, 10, picture);
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 10; ++c) {
      const int source_row = std::min(r + 1, 9);
      const int source_column = std::min(c + 1, 9);
      const int at = source_row * 10 + source_column;
      test::SetAt(expected, c, r, at < 45 ? static_cast<uint8_t>(100 + source_row) : 0);
    }
  }
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

}  // namespace
}  // namespace px
