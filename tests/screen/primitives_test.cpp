/*
 * Checks the drawing primitives by applying each expected change to a second copy of the screen
 * and comparing all of it, so a stray write fails as surely as a missing one. The fixture starts
 * both copies from the same pattern; a test draws on one, edits the other through the probe
 * helpers, then compares. Table-driven tests that draw over the same area lay the pattern again
 * for each case. The VgaModes, VgaDac and VgaClip tests use a plain Vga instead, some with a fake
 * host, to check mode changes, attachment, palette access and the clip limits.
 */
#include "screen/primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screen/default_palette.h"
#include "screen/vga.h"
#include "support/fake_host.h"
#include "support/screen_probe.h"

namespace px {
namespace {

using test::Point;
using test::SameScreen;
using test::ScreenBytes;

// A screen filled with a pattern, and the copy the test expects it to become.
class PrimitivesTest : public ::testing::Test {
 protected:
  PrimitivesTest() {
    // The pattern must be laid before the copy is taken, or the two screens would differ before
    // any drawing.
    test::FillPattern(vga.Memory(), 7);
    expected = vga.Memory();
  }
  ::testing::AssertionResult ScreenIsExpected() { return SameScreen(expected, vga.Memory()); }

  // Built without a host, so these tests touch memory alone.
  Vga vga;
  ScreenBytes expected{};
};

TEST(VgaModes, GraphicsModeClearsMemoryAndLoadsDefaultPalette) {
  test::FakeHost host;
  Vga vga(&host);
  // Attachment happens in the constructor, before any mode is set.
  EXPECT_EQ(host.attached_screen, vga.Memory().data());
  EXPECT_EQ(host.attached_dac, vga.Dac().data());
  // Memory and DAC are dirtied first, so the zeros and the default palette below can only come
  // from the mode change.
  vga.Memory().fill(0x55);
  vga.DacRegisters().fill(0x11);

  EXPECT_EQ(SetGraphicsMode(vga), "");
  EXPECT_EQ(host.graphics_enters, 1);
  EXPECT_TRUE(vga.InGraphicsMode());
  for (uint8_t byte : vga.Memory()) ASSERT_EQ(byte, 0);
  EXPECT_EQ(vga.Dac(), DefaultPalette());

  SetTextMode(vga);
  EXPECT_EQ(host.graphics_leaves, 1);
  EXPECT_FALSE(vga.InGraphicsMode());
  // The modes alternate any number of times.
  EXPECT_EQ(SetGraphicsMode(vga), "");
  EXPECT_EQ(host.graphics_enters, 2);
  EXPECT_TRUE(vga.InGraphicsMode());
}

// The host must never read a screen that is gone; a newer screen stays attached when an older
// one goes away.
TEST(VgaModes, AScreenDetachesItselfWhenItGoesAway) {
  test::FakeHost host;
  {
    Vga vga(&host);
    EXPECT_EQ(host.attached_screen, vga.Memory().data());
  }
  EXPECT_EQ(host.attached_screen, nullptr);
  EXPECT_EQ(host.attached_dac, nullptr);

  auto older = std::make_unique<Vga>(&host);
  Vga newer(&host);
  // The newer screen took over the attachment when it was built, so the older one's destructor may
  // detach only if the host still points at it. Clearing unconditionally would leave the host
  // without the live screen.
  older.reset();
  EXPECT_EQ(host.attached_screen, newer.Memory().data());
  EXPECT_EQ(host.attached_dac, newer.Dac().data());
}

TEST(VgaModes, HostWithoutDisplayGivesItsReasonAndStillSetsUpMemory) {
  test::FakeHost host;
  host.SetGraphicsFailure("No display");
  Vga vga(&host);
  vga.Memory().fill(3);
  // A host failure is passed back as text and the graphics flag stays off, but clearing memory and
  // loading the palette must happen all the same.
  EXPECT_EQ(SetGraphicsMode(vga), "No display");
  EXPECT_FALSE(vga.InGraphicsMode());
  // Offset 63999 is the last pixel, 320 x 200 - 1.
  EXPECT_EQ(vga.Memory()[63999], 0);
  EXPECT_EQ(vga.Dac(), DefaultPalette());
}

TEST(VgaModes, WithoutHostOnlyMemoryDacAndFlagChange) {
  Vga vga;
  vga.Memory().fill(9);
  EXPECT_EQ(SetGraphicsMode(vga), "");
  EXPECT_TRUE(vga.InGraphicsMode());
  EXPECT_EQ(vga.Memory()[12345], 0);
  EXPECT_EQ(vga.Dac(), DefaultPalette());
  SetTextMode(vga);
  EXPECT_FALSE(vga.InGraphicsMode());
}

TEST(VgaDac, RoundTripsSixBitValuesAndKeepsLowSixBits) {
  Vga vga;
  Palette palette{};
  // Values stay within 0 to 63, so they must come back unchanged.
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i % 64);
  SetDacPalette(vga, palette);
  Palette read{};
  GetDacPalette(vga, read);
  EXPECT_EQ(read, palette);

  // These values go beyond six bits: entry 10 is written as 70 and reads back as 70 & 0x3F = 6.
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i * 7);
  SetDacPalette(vga, palette);
  GetDacPalette(vga, read);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    ASSERT_EQ(read[i], palette[i] & 0x3F) << "byte " << i;
  }
}

TEST(VgaClip, StartsAsTheWholeScreen) {
  Vga vga;
  EXPECT_EQ(vga.ClipRect().left, 0);
  // Right and bottom are inclusive, the last column and row that can be drawn, not the width and
  // height.
  EXPECT_EQ(vga.ClipRect().right, 319);
  EXPECT_EQ(vga.ClipRect().top, 0);
  EXPECT_EQ(vga.ClipRect().bottom, 199);
}

TEST_F(PrimitivesTest, PutPixelSetsOnlyPixelsInsideTheClip) {
  struct Case {
    int16_t x, y;
    bool drawn;
  };
  // Each coordinate has to be checked by itself. At (320, 0) the offset y * 320 + x is 320, which
  // is inside memory but belongs to pixel (0, 1).
  const Case kCases[] = {
      {0, 0, true},   {319, 199, true},   {320, 0, false},   {-1, 0, false},   {0, 200, false},
      {0, -1, false}, {-32768, 5, false}, {5, 32767, false}, {160, 100, true},
  };
  for (const Case& c : kCases) {
    PutPixel(vga, c.x, c.y, 3);
    // The expected screen carries over between cases, so it keeps the pixels drawn so far.
    if (c.drawn) test::SetAt(expected, c.x, c.y, 3);
    EXPECT_TRUE(ScreenIsExpected()) << "PutPixel(" << c.x << ", " << c.y << ")";
  }
}

TEST_F(PrimitivesTest, GetPixelReadsTheScreenAndZeroOffIt) {
  EXPECT_EQ(GetPixel(vga, 0, 0), test::At(expected, 0, 0));
  EXPECT_EQ(GetPixel(vga, 319, 199), test::At(expected, 319, 199));
  EXPECT_EQ(GetPixel(vga, 17, 42), test::At(expected, 17, 42));
  // The pattern never holds 0, so a 0 can only come from the off-screen rule.
  for (auto [x, y] : std::vector<Point>{{-1, 0}, {320, 0}, {0, -1}, {0, 200}, {-32768, -32768}}) {
    EXPECT_EQ(GetPixel(vga, static_cast<int16_t>(x), static_cast<int16_t>(y)), 0) << x << "," << y;
  }
}

struct LineCase {
  const char* name;
  int16_t x1, y1, x2, y2;
  // Order does not matter, because all the points are set in one colour.
  std::vector<Point> pixels;
};

TEST_F(PrimitivesTest, LineSetsTheBresenhamPixelsAndNothingElse) {
  // For (0, 0) to (3, 1) the error starts at 2 * 1 - 3 = -1, so x = 1 stays on row 0. It grows by
  // 2 to 1, so x = 2 steps to row 1, and falls by 4 to -3, so x = 3 stays there. Reversed ends
  // give the same pixels because the walk starts from the upper end.
  const std::vector<LineCase> kCases = {
      {"single point", 5, 5, 5, 5, {{5, 5}}},
      {"x-major down", 0, 0, 3, 1, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"same line reversed", 3, 1, 0, 0, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"horizontal leftwards", 3, 0, 0, 0, {{3, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {"y-major", 0, 0, 1, 3, {{0, 0}, {0, 1}, {1, 2}, {1, 3}}},
      {"diagonal takes the y-major branch", 2, 2, 5, 5, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"x-major leftwards", 5, 0, 0, 2, {{5, 0}, {4, 0}, {3, 1}, {2, 1}, {1, 2}, {0, 2}}},
      {"vertical", 7, 9, 7, 6, {{7, 6}, {7, 7}, {7, 8}, {7, 9}}},
      // The error starts at exactly 0 here: the step is taken at once.
      {"x-major, step taken at error zero", 0, 0, 2, 1, {{0, 0}, {1, 1}, {2, 1}}},
      {"y-major, step taken at error zero", 0, 0, 1, 2, {{0, 0}, {1, 1}, {1, 2}}},
      {"y-major leftwards", 2, 0, 0, 3, {{2, 0}, {1, 1}, {1, 2}, {0, 3}}},
      {"y-major leftwards, drawn from the lower end", 0, 3, 2, 0, {{2, 0}, {1, 1}, {1, 2}, {0, 3}}},
      // Signed y: the end at y = -1 is the upper one, so the line is drawn from there.
      {"from above the screen", 0, 3, 4, -1, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
  };
  for (const LineCase& c : kCases) {
    // A fresh pattern for each case, since a pixel left in colour 4 by an earlier line would hide
    // one that this line misses.
    test::FillPattern(vga.Memory(), 11);
    expected = vga.Memory();
    Line(vga, c.x1, c.y1, c.x2, c.y2, 4);
    test::SetAll(expected, c.pixels, 4);
    EXPECT_TRUE(ScreenIsExpected()) << c.name;
  }
}

TEST_F(PrimitivesTest, LineDropsPixelsOutsideTheClip) {
  // Clipping drops pixels without moving the rest: of x = -10 to 10 only 0 to 10 remain.
  Line(vga, -10, 5, 10, 5, 4);
  test::SetRect(expected, 0, 5, 10, 5, 4);
  Line(vga, 315, 198, 325, 198, 5);
  test::SetRect(expected, 315, 198, 319, 198, 5);
  Line(vga, 8, -3, 8, 2, 6);
  test::SetRect(expected, 8, 0, 8, 2, 6);
  // Wholly off the screen, and across the whole 16-bit range.
  Line(vga, 400, 10, 500, 20, 7);
  // The row is far above the screen, so nothing may appear even though the columns cross it.
  Line(vga, -32768, -32768, 32767, -32768, 7);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, LineAcrossTheWholeRangeDrawsItsVisiblePart) {
  // The x distance is 65535, which does not fit a signed 16-bit value, so the line's arithmetic
  // has to be wider than its coordinates.
  Line(vga, -32768, 50, 32767, 50, 2);
  test::SetRect(expected, 0, 50, 319, 50, 2);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, BarFillsTheClosedRectangleInAnyCornerOrder) {
  // Both corners belong to the bar: columns 10 to 12 and rows 10 to 11 make six pixels, whichever
  // opposite corners are given.
  const int16_t kCorners[][4] = {
      {10, 10, 12, 11}, {12, 11, 10, 10}, {10, 11, 12, 10}, {12, 10, 10, 11}};
  for (const auto& c : kCorners) {
    test::FillPattern(vga.Memory(), 5);
    expected = vga.Memory();
    Bar(vga, c[0], c[1], c[2], c[3], 9);
    test::SetRect(expected, 10, 10, 12, 11, 9);
    EXPECT_TRUE(ScreenIsExpected()) << c[0] << "," << c[1] << "," << c[2] << "," << c[3];
  }
}

TEST_F(PrimitivesTest, BarSkipsPixelsOffTheScreen) {
  // The eraser's square reaching past the right and bottom edges.
  Bar(vga, 315, 195, 324, 204, 1);
  test::SetRect(expected, 315, 195, 319, 199, 1);
  Bar(vga, -5, -5, 2, 2, 2);
  test::SetRect(expected, 0, 0, 2, 2, 2);
  Bar(vga, 400, 0, 500, 10, 3);
  Bar(vga, 10, -20, 20, -1, 3);
  // The rows are on the screen but every column is left of it, so an unclipped offset could spill
  // into neighbouring rows.
  Bar(vga, -32768, 0, -1, 199, 3);
  EXPECT_TRUE(ScreenIsExpected());

  Bar(vga, 0, 0, 319, 199, 4);
  expected.fill(4);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, FrameDrawsTheOutline) {
  // Both corners lie on the outline. The interior, columns 21 to 23 and rows 31 to 32, must keep
  // its pattern.
  Frame(vga, 20, 30, 24, 33, 6);
  test::SetRect(expected, 20, 30, 24, 30, 6);
  test::SetRect(expected, 20, 33, 24, 33, 6);
  test::SetRect(expected, 20, 30, 20, 33, 6);
  test::SetRect(expected, 24, 30, 24, 33, 6);
  EXPECT_TRUE(ScreenIsExpected());
}

struct FilledFrameCase {
  const char* name;
  int16_t x1, y1, x2, y2;
  // The outline's rectangle (left, top, right, bottom), then the rectangles painted in the fill
  // colour over it.
  std::array<int, 4> outline;
  // Empty when the frame is a single row or column and gets no fill.
  std::vector<std::array<int, 4>> fill;
};

// Draws four edges one pixel thick from left, top, right, bottom. The corners are set twice, which
// is harmless in one colour.
void SetOutline(ScreenBytes& screen, const std::array<int, 4>& r, uint8_t colour) {
  test::SetRect(screen, r[0], r[1], r[2], r[1], colour);
  test::SetRect(screen, r[0], r[3], r[2], r[3], colour);
  test::SetRect(screen, r[0], r[1], r[0], r[3], colour);
  test::SetRect(screen, r[2], r[1], r[2], r[3], colour);
}

TEST_F(PrimitivesTest, FilledFramePaintsOutlineThenInterior) {
  constexpr uint8_t kA = 1;
  constexpr uint8_t kB = 2;
  // The fill is the outline's rectangle moved in by one on each side. With columns 0 and 1 this
  // gives 1 to 0; the crossed range is still painted as 0 to 1, so rows 1 to 3 lose their outline
  // colour.
  const std::vector<FilledFrameCase> kCases = {
      {"5 x 5", 0, 0, 4, 4, {0, 0, 4, 4}, {{1, 1, 3, 3}}},
      {"5 x 5 from the other corner", 4, 4, 0, 0, {0, 0, 4, 4}, {{1, 1, 3, 3}}},
      {"one column", 0, 0, 0, 4, {0, 0, 0, 4}, {}},
      {"one row, reversed", 9, 0, 5, 0, {5, 0, 9, 0}, {}},
      {"two columns: the crossed inset paints both", 0, 0, 1, 4, {0, 0, 1, 4}, {{0, 1, 1, 3}}},
      {"two rows", 50, 60, 56, 61, {50, 60, 56, 61}, {{51, 60, 55, 61}}},
      {"away from the origin", 100, 80, 110, 90, {100, 80, 110, 90}, {{101, 81, 109, 89}}},
  };
  for (const FilledFrameCase& c : kCases) {
    test::FillPattern(vga.Memory(), 3);
    expected = vga.Memory();
    FilledFrame(vga, c.x1, c.y1, c.x2, c.y2, kA, kB);
    // Outline first, then fill: in the two-column and two-row cases the fill covers outline
    // pixels, and the other order would expect the wrong colour.
    SetOutline(expected, c.outline, kA);
    for (const auto& r : c.fill) test::SetRect(expected, r[0], r[1], r[2], r[3], kB);
    EXPECT_TRUE(ScreenIsExpected()) << c.name;
  }
}

TEST_F(PrimitivesTest, FilledFrameFillStaysOnTheScreen) {
  // The right and bottom edges, at 330 and 210, are off the screen. Column 319 and row 199
  // therefore show fill, not an outline pulled in to the screen edge.
  FilledFrame(vga, 310, 190, 330, 210, 1, 2);
  test::SetRect(expected, 310, 190, 319, 190, 1);
  test::SetRect(expected, 310, 190, 310, 199, 1);
  test::SetRect(expected, 311, 191, 319, 199, 2);
  EXPECT_TRUE(ScreenIsExpected());
}

// Sets the size and the pixels independently, so a test can build a picture whose storage does not
// match the size it claims.
Picture PictureOf(uint16_t width, uint16_t height, std::vector<uint8_t> pixels) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.pixels = std::move(pixels);
  return picture;
}

TEST_F(PrimitivesTest, GetImageOfTheWholeScreenThenPutImageRestoresIt) {
  Picture picture = MakePicture();
  GetImage(vga, 0, 0, vga.ClipRect().right, vga.ClipRect().bottom, picture);
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(picture.height, 200);
  // Compares only as many bytes as the screen has, so any storage beyond them is not examined.
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), picture.pixels.begin()));
  // Clears the screen so that a match afterwards proves PutImage wrote every pixel.
  vga.Memory().fill(0);
  PutImage(vga, 0, 0, picture);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, GetImageCopiesTheRectangleRowByRow) {
  Picture one = MakePicture(4 + 1);
  GetImage(vga, 10, 20, 10, 20, one);
  EXPECT_EQ(one.width, 1);
  EXPECT_EQ(one.height, 1);
  EXPECT_EQ(one.pixels[0], test::At(expected, 10, 20));

  // The argument is four more than the number of pixels to hold, here 5 x 3 = 15. Both corners are
  // included, so columns 5 to 9 make a width of 5.
  Picture block = MakePicture(4 + 15);
  GetImage(vga, 5, 6, 9, 8, block);
  ASSERT_EQ(block.width, 5);
  ASSERT_EQ(block.height, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(block.pixels[static_cast<std::size_t>(y * 5 + x)],
                test::At(expected, 5 + x, 6 + y));
    }
  }
  // Reading never changes the screen.
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, GetImageOffTheScreenReadsZero) {
  Picture picture = MakePicture(4 + 16);
  // Columns 320 and 321 and rows 200 and 201 are off the screen. The picture keeps its full 4 x 4
  // size with zeros there instead of shrinking to the visible part.
  GetImage(vga, 318, 198, 321, 201, picture);
  ASSERT_EQ(picture.width, 4);
  ASSERT_EQ(picture.height, 4);
  const std::vector<uint8_t> kWant = {
      test::At(expected, 318, 198),
      test::At(expected, 319, 198),
      0,
      0,
      test::At(expected, 318, 199),
      test::At(expected, 319, 199),
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
      0,
  };
  EXPECT_EQ(picture.pixels, kWant);

  GetImage(vga, -2, -1, 0, 0, picture);
  ASSERT_EQ(picture.width, 3);
  ASSERT_EQ(picture.height, 2);
  // The picture is reused and its storage is larger than this 3 x 2 image, so only the first six
  // bytes are compared. Just the last of them, column 2 of row 1, lies on the screen, at (0, 0).
  EXPECT_EQ(std::vector<uint8_t>(picture.pixels.begin(), picture.pixels.begin() + 6),
            (std::vector<uint8_t>{0, 0, 0, 0, 0, test::At(expected, 0, 0)}));

  GetImage(vga, 400, 300, 401, 300, picture);
  ASSERT_EQ(picture.width, 2);
  EXPECT_EQ(picture.pixels[0], 0);
  EXPECT_EQ(picture.pixels[1], 0);
}

TEST_F(PrimitivesTest, GetImageLeavesThePictureAloneWhenItCannot) {
  const Picture kUntouched = PictureOf(2, 3, {1, 2, 3, 4, 5, 6});
  struct Case {
    const char* name;
    int16_t x1, y1, x2, y2;
  };
  // The storage holds six pixels, so 3 x 3 = 9 is too many. The widest case has 65536 columns,
  // which would wrap to 0 in a 16-bit width and seem to fit if the size were not worked out in a
  // wider type first.
  const Case kCases[] = {
      {"reversed columns", 10, 10, 9, 12},
      {"reversed rows", 10, 10, 12, 9},
      {"larger than the storage", 0, 0, 2, 2},
      {"wider than a 16-bit width", -32768, 0, 32767, 0},
  };
  for (const Case& c : kCases) {
    // A fresh copy for each case, so a change made by one cannot affect the next.
    Picture picture = kUntouched;
    GetImage(vga, c.x1, c.y1, c.x2, c.y2, picture);
    EXPECT_EQ(picture.width, kUntouched.width) << c.name;
    EXPECT_EQ(picture.height, kUntouched.height) << c.name;
    EXPECT_EQ(picture.pixels, kUntouched.pixels) << c.name;
  }
  // Exactly the storage is enough.
  Picture picture = kUntouched;
  GetImage(vga, 0, 0, 2, 1, picture);
  EXPECT_EQ(picture.width, 3);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.pixels[5], test::At(expected, 2, 1));
}

TEST_F(PrimitivesTest, PutImageCopiesEveryByteColourZeroIncluded) {
  // The zeros must overwrite the pattern, because colour 0 is not treated as transparent.
  const Picture picture = PictureOf(3, 2, {0, 1, 2, 3, 0, 5});
  PutImage(vga, 100, 50, picture);
  test::SetAt(expected, 100, 50, 0);
  test::SetAt(expected, 101, 50, 1);
  test::SetAt(expected, 102, 50, 2);
  test::SetAt(expected, 100, 51, 3);
  test::SetAt(expected, 101, 51, 0);
  test::SetAt(expected, 102, 51, 5);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, PutImageSkipsPixelsOffTheScreen) {
  std::vector<uint8_t> pixels(16);
  // The pixel in column c of row r holds 1 + 4 * r + c, so each value tells which source pixel was
  // drawn.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(1 + i);
  const Picture picture = PictureOf(4, 4, pixels);

  PutImage(vga, 318, 198, picture);
  test::SetAt(expected, 318, 198, 1);
  test::SetAt(expected, 319, 198, 2);
  test::SetAt(expected, 318, 199, 5);
  test::SetAt(expected, 319, 199, 6);
  EXPECT_TRUE(ScreenIsExpected());

  // Two columns and three rows are cut off, leaving columns 2 and 3 of row 3, which hold 15 and
  // 16.
  PutImage(vga, -2, -3, picture);
  test::SetAt(expected, 0, 0, 15);
  test::SetAt(expected, 1, 0, 16);
  EXPECT_TRUE(ScreenIsExpected());

  PutImage(vga, 320, 0, picture);
  PutImage(vga, 0, 200, picture);
  // Four columns starting at -4 end at -1, just short of the screen.
  PutImage(vga, -4, 0, picture);
  PutImage(vga, -32768, -32768, picture);
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, PutImageLargerThanTheScreenShowsItsTopLeft) {
  std::vector<uint8_t> pixels(400u * 160u);
  // The rows are 400 bytes apart and 400 is not a multiple of 251, so neighbouring rows differ and
  // stepping by the screen's 320 would show up. Rows 160 to 199 keep their pattern.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 251);
  const Picture picture = PictureOf(400, 160, pixels);
  PutImage(vga, 0, 0, picture);
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 320; ++x)
      test::SetAt(expected, x, y, pixels[static_cast<std::size_t>(y * 400 + x)]);
  }
  EXPECT_TRUE(ScreenIsExpected());
}

TEST_F(PrimitivesTest, PutImageOfAnEmptyOrShortPictureStaysInItsStorage) {
  PutImage(vga, 10, 10, PictureOf(0, 5, {1, 2, 3}));
  PutImage(vga, 10, 10, PictureOf(5, 0, {1, 2, 3}));
  // Nine pixels are claimed and none stored, so nothing may be read or drawn.
  PutImage(vga, 10, 10, PictureOf(3, 3, {}));
  EXPECT_TRUE(ScreenIsExpected());

  // Four columns and three rows claimed, six pixels stored: the first row and half the second.
  PutImage(vga, 20, 30, PictureOf(4, 3, {1, 2, 3, 4, 5, 6}));
  // The claimed width of 4 still sets the row length, so the fifth pixel starts row 31. Places
  // with no stored pixel behind them keep the screen's pattern.
  test::SetRect(expected, 20, 30, 20, 30, 1);
  test::SetRect(expected, 21, 30, 21, 30, 2);
  test::SetRect(expected, 22, 30, 22, 30, 3);
  test::SetRect(expected, 23, 30, 23, 30, 4);
  test::SetRect(expected, 20, 31, 20, 31, 5);
  test::SetRect(expected, 21, 31, 21, 31, 6);
  EXPECT_TRUE(ScreenIsExpected());
}

}  // namespace
}  // namespace px
