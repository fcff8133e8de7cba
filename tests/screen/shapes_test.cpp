#include "screen/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

#include "screen/vga.h"
#include "support/screen_probe.h"

namespace px {
namespace {

using test::Point;
using test::SameScreen;
using test::ScreenBytes;

constexpr uint8_t kInk = 7;

TEST(SineTable, HoldsSixEntriesPerDegreeFromTheSlightlyShortConstant) {
  const auto& table = SineTable();
  ASSERT_EQ(table.size(), 2701u);
  EXPECT_EQ(table[0], 0.0f);
  EXPECT_EQ(table[540], 1.0f);
  // The constant is just below pi / 6, so 30 degrees reads a little under one half.
  EXPECT_LT(table[180], 0.5f);
  EXPECT_NEAR(table[180], 0.4999998f, 3e-8f);
  EXPECT_NEAR(table[1080], 1.2566e-6f, 1e-10f);
  EXPECT_GT(table[1080], 0.0f);
  EXPECT_NEAR(table[2700], 1.0f, 1e-6f);
  // Cosines are read a quarter turn on. The short constant's error grows with the angle.
  for (int degrees = 0; degrees <= 360; degrees += 15) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    EXPECT_NEAR(table[static_cast<std::size_t>(6 * degrees)], std::sin(radians), 4e-6) << degrees;
    EXPECT_NEAR(table[static_cast<std::size_t>(6 * degrees + 540)], std::cos(radians), 4e-6)
        << degrees;
  }
}

// The four mirror images of each quadrant offset (dx, dy) around (cx, cy).
std::vector<Point> Mirrored(int cx, int cy, const std::vector<Point>& offsets) {
  std::vector<Point> points;
  for (const auto& [dx, dy] : offsets) {
    points.insert(points.end(),
                  {{cx + dx, cy + dy}, {cx - dx, cy + dy}, {cx + dx, cy - dy}, {cx - dx, cy - dy}});
  }
  return points;
}

std::set<Point> InkedPixels(const Vga& vga) {
  std::set<Point> inked;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (test::At(vga.Memory(), x, y) == kInk) inked.insert({x, y});
    }
  }
  return inked;
}

TEST(Circle, RadiusTwoSweepsFiveSteps) {
  Vga vga;
  test::FillPattern(vga.Memory(), 1, 16);
  ScreenBytes expected = vga.Memory();
  Circle(vga, 100, 100, 2, kInk);
  // 0, 22.5, 45, 67.5 and 90 degrees: (100, 102) and (100, 98) first, (102, 100) and (98, 100)
  // last, dx = dy = 1 in the middle. Offsets are truncated, never rounded.
  test::SetAll(expected, Mirrored(100, 100, {{0, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 0}}), kInk);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

TEST(Ellipse, FollowsTheTableAndTruncatesOffsets) {
  // rx 4, ry 6: thirteen steps of 7.5 degrees. At 30 degrees 4 x 0.4999998 truncates to 1, so
  // (2, 5) never appears although an exact sine would give it.
  Vga vga;
  test::FillPattern(vga.Memory(), 2, 16);
  ScreenBytes expected = vga.Memory();
  Ellipse(vga, 60, 70, 4, 6, kInk);
  test::SetAll(
      expected,
      Mirrored(60, 70, {{0, 6}, {0, 5}, {1, 5}, {2, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}, {4, 0}}),
      kInk);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

TEST(Ellipse, WideEllipseSweepsInStepsOfNineTenthsOfADegree) {
  Vga vga;
  Ellipse(vga, 160, 100, 50, 10, kInk);
  const std::set<Point> inked = InkedPixels(vga);
  // The 101st step reaches 90 degrees: the ends of the horizontal axis are drawn.
  EXPECT_TRUE(inked.count({210, 100}));
  EXPECT_TRUE(inked.count({110, 100}));
  EXPECT_TRUE(inked.count({160, 110}));
  EXPECT_TRUE(inked.count({160, 90}));
  for (const auto& [x, y] : inked) {
    // Symmetric about both axes, and never outside the true ellipse (offsets truncate inwards).
    EXPECT_TRUE(inked.count({320 - x, y})) << x << "," << y;
    EXPECT_TRUE(inked.count({x, 200 - y})) << x << "," << y;
    const double u = (x - 160) / 50.0;
    const double v = (y - 100) / 10.0;
    EXPECT_LE(u * u + v * v, 1.0 + 1e-9) << x << "," << y;
  }
  // Every column of the quadrant holds a point: 0.9 degrees never skips a column.
  for (int x = 160; x <= 210; ++x) {
    bool found = false;
    for (int y = 90; y <= 100; ++y) found = found || inked.count({x, y}) > 0;
    EXPECT_TRUE(found) << "column " << x;
  }
}

TEST(Ellipse, WideEllipsePixelByPixel) {
  // The quadrant of Ellipse(160, 100, 50, 10), worked out from the table with the angle summed
  // in 32-bit floats: the 101st angle comes to 90.00008, entry 540, so the last offset is
  // (50, 0). Summed in double precision the same steps give 89.99999, entry 539, and (49, 0).
  const std::vector<Point> kQuadrant = {
      {0, 10}, {0, 9},  {1, 9},  {2, 9},  {3, 9},  {4, 9},  {5, 9},  {6, 9},  {7, 9},  {8, 9},
      {9, 9},  {10, 9}, {11, 9}, {12, 9}, {13, 9}, {14, 9}, {15, 9}, {16, 9}, {17, 9}, {18, 9},
      {19, 9}, {20, 9}, {21, 9}, {21, 8}, {22, 8}, {23, 8}, {24, 8}, {25, 8}, {26, 8}, {27, 8},
      {28, 8}, {29, 8}, {30, 7}, {31, 7}, {32, 7}, {33, 7}, {34, 7}, {35, 7}, {35, 6}, {36, 6},
      {37, 6}, {38, 6}, {39, 6}, {40, 5}, {41, 5}, {42, 5}, {43, 5}, {43, 4}, {44, 4}, {45, 4},
      {45, 3}, {46, 3}, {47, 3}, {47, 2}, {48, 2}, {49, 1}, {49, 0}, {50, 0},
  };
  Vga vga;
  test::FillPattern(vga.Memory(), 6, 16);
  ScreenBytes expected = vga.Memory();
  Ellipse(vga, 160, 100, 50, 10, kInk);
  test::SetAll(expected, Mirrored(160, 100, kQuadrant), kInk);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

TEST(Circle, PartlyOffTheScreenDrawsItsVisiblePixels) {
  // The same circle drawn in the middle, moved to each corner and cut to the screen.
  Vga reference;
  Circle(reference, 100, 100, 30, kInk);
  const std::set<Point> middle = InkedPixels(reference);
  const Point kCentres[] = {{5, 5}, {315, 195}, {-10, 100}, {160, 215}};
  for (const auto& [cx, cy] : kCentres) {
    Vga vga;
    Circle(vga, static_cast<int16_t>(cx), static_cast<int16_t>(cy), 30, kInk);
    std::set<Point> want;
    for (const auto& [x, y] : middle) {
      const int nx = x - 100 + cx;
      const int ny = y - 100 + cy;
      if (nx >= 0 && nx < kScreenWidth && ny >= 0 && ny < kScreenHeight) want.insert({nx, ny});
    }
    EXPECT_EQ(InkedPixels(vga), want) << cx << "," << cy;
    EXPECT_FALSE(want.empty());
  }
}

TEST(Ellipse, ZeroOrNegativeRadiiDrawNothing) {
  struct Case {
    int16_t rx, ry;
  };
  const Case kCases[] = {{0, 0}, {-3, -3}, {-1, 0}, {-32768, -32768}};
  for (const Case& c : kCases) {
    Vga vga;
    test::FillPattern(vga.Memory(), 3, 16);
    const ScreenBytes expected = vga.Memory();
    Ellipse(vga, 100, 100, c.rx, c.ry, kInk);
    Circle(vga, 100, 100, c.rx, kInk);
    EXPECT_TRUE(SameScreen(expected, vga.Memory())) << c.rx << "," << c.ry;
  }
}

TEST(Ellipse, LargestRadiusStepsThroughTheTableInSixthsOfADegree) {
  // r = 32767: the angle creeps up by 45/32767 degree a step, but the table has six entries per
  // degree, so dx jumps from 0 straight to 32767 x sin(1/6 degree) = 95. Only those two offsets
  // land on the screen; dy is 5 only at exactly 0 degrees. The sweep still ends inside the table.
  Vga vga;
  Ellipse(vga, 160, 100, 32767, 5, kInk);
  const std::set<Point> kWant = {{160, 95}, {160, 105}, {65, 96}, {255, 96}, {65, 104}, {255, 104}};
  EXPECT_EQ(InkedPixels(vga), kWant);

  Vga far;
  Circle(far, 0, 0, 32767, kInk);
  EXPECT_TRUE(InkedPixels(far).empty());
}

}  // namespace
}  // namespace px
