/*
 * Checks the arithmetic that places a 320 x 200 picture in a window and carries points between the
 * two. ComputeViewport is held against hand-worked rectangles. The mapping from window to screen
 * runs over fixed viewports, so it doesn't depend on ComputeViewport, and the opposite mapping is
 * then fed back through it, which ties the rounding of the two together.
 */
#include "host/viewport.h"

#include <gtest/gtest.h>

#include "host/host.h"
#include "support/param_names.h"

namespace px {
namespace {

struct ViewportCase {
  int window_width;
  int window_height;
  bool aspect;
  Viewport expected;
};

// 960 x 600 is tested with and without the aspect, so the text must tell them apart. gtest finds
// PrintTo by argument-dependent lookup, so it has to stay in its type's namespace.
void PrintTo(const ViewportCase& c, std::ostream* out) {
  *out << "window " << c.window_width << "x" << c.window_height << (c.aspect ? " aspect" : "");
}

class ViewportTest : public testing::TestWithParam<ViewportCase> {};

TEST_P(ViewportTest, LargestIntegerScaleCentred) {
  const ViewportCase& c = GetParam();
  const Viewport v = ComputeViewport(c.window_width, c.window_height, c.aspect);
  EXPECT_EQ(v.x, c.expected.x);
  EXPECT_EQ(v.y, c.expected.y);
  EXPECT_EQ(v.width, c.expected.width);
  EXPECT_EQ(v.height, c.expected.height);
}

// The smaller quotient sets the scale: 1280 / 320 = 4 and 1024 / 200 = 5 give 4, hence 1280 x 800
// with (1024 - 800) / 2 = 112 rows above. One missing column costs a whole step, as 959 / 320 = 2.
// An odd remainder rounds down at the left and top: 1001 - 960 = 41 gives 20.
INSTANTIATE_TEST_SUITE_P(
    Windows, ViewportTest,
    testing::Values(ViewportCase{320, 200, false, {0, 0, 320, 200}},
                    ViewportCase{960, 600, false, {0, 0, 960, 600}},
                    // An odd size between scales 3 and 4: scale 3 with bars on all sides.
                    ViewportCase{1001, 677, false, {20, 38, 960, 600}},
                    ViewportCase{1280, 1024, false, {0, 112, 1280, 800}},
                    ViewportCase{959, 600, false, {159, 100, 640, 400}},
                    // The 4:3 aspect: 200 rows take 240 units per scale step.
                    ViewportCase{320, 240, true, {0, 0, 320, 240}},
                    ViewportCase{960, 720, true, {0, 0, 960, 720}},
                    ViewportCase{960, 600, true, {160, 60, 640, 480}},
                    // Smaller than scale 1: the whole picture shrunk, keeping its shape.
                    ViewportCase{160, 400, false, {0, 150, 160, 100}},
                    ViewportCase{640, 100, false, {240, 0, 160, 100}}),
    test::PrintedName());

TEST(WindowSizeForScale, ScaleTimesScreen) {
  EXPECT_EQ(WindowSizeForScale(3, false).width, 960);
  EXPECT_EQ(WindowSizeForScale(3, false).height, 600);
  EXPECT_EQ(WindowSizeForScale(3, true).height, 720);
  // Scale 0 is raised to 1 here, while IntegerScaleThatFits does return 0 for a window that is too
  // small.
  EXPECT_EQ(WindowSizeForScale(0, false).width, 320);
  EXPECT_EQ(IntegerScaleThatFits(1001, 677, false), 3);
  EXPECT_EQ(IntegerScaleThatFits(319, 200, false), 0);
}

struct MappingCase {
  Viewport viewport;
  int window_x;
  int window_y;
  int screen_x;
  int screen_y;
};

void PrintTo(const MappingCase& c, std::ostream* out) {
  *out << "picture " << c.viewport.width << "x" << c.viewport.height << " at " << c.viewport.x
       << "," << c.viewport.y << " window point " << c.window_x << "," << c.window_y;
}

class ScreenFromWindowTest : public testing::TestWithParam<MappingCase> {};

TEST_P(ScreenFromWindowTest, MapsAndClamps) {
  const MappingCase& c = GetParam();
  const PixelPoint p = ScreenFromWindow(c.viewport, c.window_x, c.window_y);
  EXPECT_EQ(p.x, c.screen_x);
  EXPECT_EQ(p.y, c.screen_y);
}

constexpr Viewport kScale1{0, 0, 320, 200};
constexpr Viewport kScale3{0, 0, 960, 600};
constexpr Viewport kLetterboxed{20, 38, 960, 600};  // 1001 x 677
constexpr Viewport kAspect1{0, 0, 320, 240};
constexpr Viewport kAspect3{0, 0, 960, 720};

// The offset comes off first, then the division rounds down: in kLetterboxed column 500 gives (500
// - 20) * 320 / 960 = 160, and row 10, above the picture, clamps to 0. In kAspect1 row 2 gives 2 *
// 200 / 240 = 1.
INSTANTIATE_TEST_SUITE_P(
    Points, ScreenFromWindowTest,
    testing::Values(
        MappingCase{kScale1, 0, 0, 0, 0}, MappingCase{kScale1, 319, 199, 319, 199},
        MappingCase{kScale1, 320, 200, 319, 199}, MappingCase{kScale1, -7, -1, 0, 0},
        MappingCase{kScale3, 2, 2, 0, 0}, MappingCase{kScale3, 3, 5, 1, 1},
        MappingCase{kScale3, 959, 599, 319, 199}, MappingCase{kScale3, 480, 300, 160, 100},
        // In the bars and beyond the window the nearest edge is taken.
        MappingCase{kLetterboxed, 0, 0, 0, 0}, MappingCase{kLetterboxed, 19, 37, 0, 0},
        MappingCase{kLetterboxed, 20, 38, 0, 0}, MappingCase{kLetterboxed, 23, 41, 1, 1},
        MappingCase{kLetterboxed, 979, 637, 319, 199},
        MappingCase{kLetterboxed, 1000, 676, 319, 199}, MappingCase{kLetterboxed, 500, 10, 160, 0},
        MappingCase{kLetterboxed, 5000, -5000, 319, 0},
        // Pixels 1.2 times taller: window rows 0 and 1 show screen row 0.
        MappingCase{kAspect1, 0, 1, 0, 0}, MappingCase{kAspect1, 0, 2, 0, 1},
        MappingCase{kAspect1, 0, 239, 0, 199}, MappingCase{kAspect3, 0, 3, 0, 0},
        MappingCase{kAspect3, 0, 4, 0, 1}, MappingCase{kAspect3, 959, 719, 319, 199}),
    test::PrintedName());

// Warping the desktop pointer to a screen pixel and reading it back must give the same pixel,
// for every pixel, at every scale and shape.
TEST(WindowFromScreen, RoundTripsEveryPixel) {
  // None of these is smaller than the screen, since below scale 1 several screen pixels share a
  // window pixel and can't be told apart. kAspect1 is the tightest: six window rows show five
  // screen rows, so screen row 1 appears only in window row 2.
  const Viewport viewports[] = {kScale1,
                                kScale3,
                                kLetterboxed,
                                kAspect1,
                                kAspect3,
                                ComputeViewport(1001, 677, true),
                                ComputeViewport(2000, 1300, false)};
  for (const Viewport& v : viewports) {
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const PixelPoint w = WindowFromScreen(v, x, y);
        // ScreenFromWindow clamps, so the read-back alone would accept a point in the bars: 19,37
        // in kLetterboxed still reads as pixel 0,0.
        ASSERT_GE(w.x, v.x);
        ASSERT_LT(w.x, v.x + v.width);
        ASSERT_GE(w.y, v.y);
        ASSERT_LT(w.y, v.y + v.height);
        const PixelPoint back = ScreenFromWindow(v, w.x, w.y);
        ASSERT_EQ(back.x, x) << "viewport " << v.width << "x" << v.height << " at " << x << ","
                             << y;
        ASSERT_EQ(back.y, y) << "viewport " << v.width << "x" << v.height << " at " << x << ","
                             << y;
      }
    }
  }
}

TEST(WindowFromScreen, MiddleOfThePixelAndClamped) {
  EXPECT_EQ(WindowFromScreen(kScale3, 0, 0).x, 1);
  // Pixel 10 covers window columns 30 to 32, and 31 is the middle one.
  EXPECT_EQ(WindowFromScreen(kScale3, 10, 0).x, 31);
  EXPECT_EQ(WindowFromScreen(kLetterboxed, 0, 0).x, 21);
  EXPECT_EQ(WindowFromScreen(kLetterboxed, 0, 0).y, 39);
  const PixelPoint clamped = WindowFromScreen(kScale3, 400, -3);
  const PixelPoint edge = WindowFromScreen(kScale3, 319, 0);
  EXPECT_EQ(clamped.x, edge.x);
  EXPECT_EQ(clamped.y, edge.y);
}

}  // namespace
}  // namespace px
