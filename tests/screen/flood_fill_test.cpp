#include "screen/flood_fill.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "screen/primitives.h"
#include "screen/shapes.h"
#include "screen/vga.h"
#include "support/screen_probe.h"

namespace px {
namespace {

using test::SameScreen;
using test::ScreenBytes;

constexpr uint8_t kBorder = 1;
constexpr uint8_t kFill = 9;
constexpr uint8_t kPaper = 5;

// The screen a correct fill leaves, found breadth-first over a map of visited pixels: every pixel
// of the clip rectangle 4-connected to the seed through pixels that are not the border colour
// takes the fill colour, whatever colour it had; everything else stays.
ScreenBytes ReachableFilled(const ScreenBytes& screen, int seed_x, int seed_y, uint8_t border,
                            uint8_t fill, const ClipRectangle& clip = {}) {
  const auto inside = [&](int x, int y) {
    return x >= clip.left && x <= clip.right && y >= clip.top && y <= clip.bottom;
  };
  ScreenBytes result = screen;
  if (!inside(seed_x, seed_y) || test::At(screen, seed_x, seed_y) == border) return result;
  std::vector<bool> visited(kScreenBytes, false);
  std::queue<std::pair<int, int>> queue;
  queue.push({seed_x, seed_y});
  visited[static_cast<std::size_t>(seed_y * kScreenWidth + seed_x)] = true;
  while (!queue.empty()) {
    const auto [x, y] = queue.front();
    queue.pop();
    test::SetAt(result, x, y, fill);
    const std::pair<int, int> kNeighbours[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : kNeighbours) {
      if (!inside(nx, ny)) continue;
      const auto at = static_cast<std::size_t>(ny * kScreenWidth + nx);
      if (visited[at] || screen[at] == border) continue;
      visited[at] = true;
      queue.push({nx, ny});
    }
  }
  return result;
}

class FloodFillTest : public ::testing::Test {
 protected:
  FloodFillTest() { vga.Memory().fill(kPaper); }

  // Fills from the seed and compares the whole screen with the reachable area filled.
  ::testing::AssertionResult FillsExactlyTheReachableArea(int16_t x, int16_t y) {
    const ScreenBytes expected = ReachableFilled(vga.Memory(), x, y, kBorder, kFill);
    FloodFill(vga, x, y, kBorder, kFill);
    return SameScreen(expected, vga.Memory());
  }

  Vga vga;
};

TEST_F(FloodFillTest, StartingOnTheBorderColourChangesNothing) {
  Frame(vga, 10, 10, 20, 20, kBorder);
  const ScreenBytes before = vga.Memory();
  FloodFill(vga, 10, 15, kBorder, kFill);
  EXPECT_TRUE(SameScreen(before, vga.Memory()));
}

TEST_F(FloodFillTest, SeedsOffTheScreenChangeNothing) {
  const ScreenBytes before = vga.Memory();
  const std::pair<int16_t, int16_t> kSeeds[] = {{-1, 0}, {320, 0}, {0, -1}, {0, 200}};
  for (const auto& [x, y] : kSeeds) FloodFill(vga, x, y, kBorder, kFill);
  EXPECT_TRUE(SameScreen(before, vga.Memory()));
}

TEST_F(FloodFillTest, PaintsTheWholeScreenOfOneColour) {
  const std::pair<int16_t, int16_t> kSeeds[] = {{160, 100}, {0, 0}, {319, 199}, {0, 199}};
  for (const auto& [x, y] : kSeeds) {
    vga.Memory().fill(kPaper);
    FloodFill(vga, x, y, kBorder, kFill);
    ScreenBytes expected;
    expected.fill(kFill);
    EXPECT_TRUE(SameScreen(expected, vga.Memory())) << "seed " << x << "," << y;
  }
}

TEST_F(FloodFillTest, FillsTheInsideOfAFrameAndKeepsTheFrame) {
  Frame(vga, 50, 40, 120, 90, kBorder);
  ScreenBytes expected = vga.Memory();
  test::SetRect(expected, 51, 41, 119, 89, kFill);
  FloodFill(vga, 70, 60, kBorder, kFill);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

TEST_F(FloodFillTest, FillsAUShapeFromOneArm) {
  // A U of border lines: two arms joined at the bottom. Seeded high in the left arm, the fill
  // goes up, then down into the bottom, then up the right arm.
  Frame(vga, 100, 20, 200, 150, kBorder);
  Bar(vga, 130, 20, 170, 120, kBorder);
  ScreenBytes expected = vga.Memory();
  test::SetRect(expected, 101, 21, 129, 149, kFill);
  test::SetRect(expected, 171, 21, 199, 149, kFill);
  test::SetRect(expected, 130, 121, 170, 149, kFill);
  FloodFill(vga, 110, 30, kBorder, kFill);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));

  // Seeded in the right arm's top row.
  vga.Memory().fill(kPaper);
  Frame(vga, 100, 20, 200, 150, kBorder);
  Bar(vga, 130, 20, 170, 120, kBorder);
  EXPECT_TRUE(FillsExactlyTheReachableArea(199, 21));
}

TEST_F(FloodFillTest, FillsAnUpsideDownUFromTheFootOfOneArm) {
  Frame(vga, 20, 20, 80, 90, kBorder);
  Bar(vga, 40, 40, 60, 90, kBorder);
  EXPECT_TRUE(FillsExactlyTheReachableArea(25, 85));
}

TEST_F(FloodFillTest, CombOverTheWholeScreenFillsEveryTooth) {
  // Teeth of the border colour in every odd column, open along the bottom row: 160 gaps, each
  // reached from below.
  for (int16_t x = 1; x < kScreenWidth; x += 2) Line(vga, x, 0, x, 198, kBorder);
  EXPECT_TRUE(FillsExactlyTheReachableArea(0, 0));
  // Every non-border pixel was reachable.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_NE(test::At(vga.Memory(), x, y), kPaper) << x << "," << y;
    }
  }
}

TEST_F(FloodFillTest, SerpentineFillsTheWholePath) {
  // Teeth alternately from the top and from the bottom: one long path that turns 159 times.
  for (int16_t x = 1; x < kScreenWidth; x += 2) {
    if (x % 4 == 1) {
      Line(vga, x, 0, x, 198, kBorder);
    } else {
      Line(vga, x, 1, x, 199, kBorder);
    }
  }
  EXPECT_TRUE(FillsExactlyTheReachableArea(0, 199));
}

TEST_F(FloodFillTest, HorizontalCombFillsEveryRow) {
  // Rows of the border colour with a gap at alternating ends.
  for (int16_t y = 1; y < kScreenHeight; y += 2) {
    if (y % 4 == 1) {
      Line(vga, 0, y, 318, y, kBorder);
    } else {
      Line(vga, 1, y, 319, y, kBorder);
    }
  }
  EXPECT_TRUE(FillsExactlyTheReachableArea(5, 0));
}

TEST_F(FloodFillTest, CheckerboardOfBorderPixelsFillsOnlyTheSeed) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if ((x + y) % 2 == 0) test::SetAt(vga.Memory(), x, y, kBorder);
    }
  }
  ScreenBytes expected = vga.Memory();
  test::SetAt(expected, 101, 50, kFill);
  FloodFill(vga, 101, 50, kBorder, kFill);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

TEST_F(FloodFillTest, CheckerboardOfTwoOtherColoursFillsEverything) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      test::SetAt(vga.Memory(), x, y, (x + y) % 2 == 0 ? 3 : 4);
    }
  }
  FloodFill(vga, 0, 0, kBorder, kFill);
  ScreenBytes expected;
  expected.fill(kFill);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

TEST_F(FloodFillTest, CheckerboardOfBlocksFillsOneBlock) {
  // 4 x 4 blocks touch only at corners, and the fill goes only across edges.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if ((x / 4 + y / 4) % 2 == 0) test::SetAt(vga.Memory(), x, y, kBorder);
    }
  }
  EXPECT_TRUE(FillsExactlyTheReachableArea(5, 1));
}

TEST_F(FloodFillTest, RandomMazesFillExactlyTheReachableArea) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    uint32_t state = seed;
    const uint32_t density = 30 + seed % 30;  // percent of border pixels
    for (auto& pixel : vga.Memory()) {
      state = state * 1664525u + 1013904223u;
      pixel = (state >> 16) % 100 < density ? kBorder : static_cast<uint8_t>(2 + (state >> 8) % 3);
    }
    const auto x = static_cast<int16_t>(seed * 37 % kScreenWidth);
    const auto y = static_cast<int16_t>(seed * 53 % kScreenHeight);
    ASSERT_TRUE(FillsExactlyTheReachableArea(x, y)) << "seed " << seed;
  }
}

TEST_F(FloodFillTest, NoiseWithPixelsOfTheFillColourFillsExactlyTheReachableArea) {
  // One Vga for every screen, so each fill also starts from the marks the last one left.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    uint32_t state = seed * 7919;
    const uint32_t border_percent = 5 + seed % 40;
    for (auto& pixel : vga.Memory()) {
      state = state * 1664525u + 1013904223u;
      const uint32_t roll = (state >> 16) % 100;
      pixel = roll < border_percent ? kBorder : roll < border_percent + 20 ? kFill : kPaper;
    }
    const auto x = static_cast<int16_t>(seed * 41 % kScreenWidth);
    const auto y = static_cast<int16_t>(seed * 29 % kScreenHeight);
    ASSERT_TRUE(FillsExactlyTheReachableArea(x, y)) << "seed " << seed;
  }
}

// A small picture drawn into a screen of the border colour: '#' border, 'f' the fill colour,
// '.' paper; the first row at (left, top).
void Draw(ScreenBytes& screen, int left, int top, const std::vector<std::string>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const char cell = rows[r][c];
      test::SetAt(screen, left + static_cast<int>(c), top + static_cast<int>(r),
                  cell == '#'   ? kBorder
                  : cell == 'f' ? kFill
                                : kPaper);
    }
  }
}

// Pixels already in the fill colour are part of the area like any other: the fill goes on
// through them in every direction.
TEST_F(FloodFillTest, PixelsOfTheFillColourArePassedThrough) {
  struct Case {
    const char* name;
    int seed_x, seed_y;  // within the rows
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  const std::vector<Case> kCases = {
      {"a filled pixel to the right of the seed", 7, 0, {"....f......"}, {"fffffffffff"}},
      {"a filled pixel to the left of the seed", 2, 0, {"....f......"}, {"fffffffffff"}},
      {"filled pixels above and below the seed's row",
       0,
       10,
       {".", ".", ".", ".", ".", "f", ".", ".", ".", ".", ".", "f", ".", ".", "."},
       {"f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f"}},
      {"a wall of the fill colour across the area",
       1,
       1,
       {"..f..", "..f..", "..f..", "..f.."},
       {"fffff", "fffff", "fffff", "fffff"}},
      {"filled pixels among border walls",
       4,
       1,
       {".#.#..", "f#f...", "...#f.", ".#....", ".#f..#"},
       {"f#f#ff", "f#ffff", "fff#ff", "f#ffff", "f#fff#"}},
  };
  constexpr int kLeft = 100;
  constexpr int kTop = 50;
  for (const Case& c : kCases) {
    vga.Memory().fill(kBorder);
    Draw(vga.Memory(), kLeft, kTop, c.before);
    ScreenBytes expected = vga.Memory();
    Draw(expected, kLeft, kTop, c.after);
    FloodFill(vga, static_cast<int16_t>(kLeft + c.seed_x), static_cast<int16_t>(kTop + c.seed_y),
              kBorder, kFill);
    EXPECT_TRUE(SameScreen(expected, vga.Memory())) << c.name;
  }
}

// --- Whole screens against the breadth-first model ---

struct ScreenCase {
  const char* name;
  std::function<void(Vga&)> draw;  // onto a screen of paper
  int16_t seed_x;
  int16_t seed_y;
  ClipRectangle clip;
};

void PrintTo(const ScreenCase& c, std::ostream* out) {
  *out << c.name;
}

// A corridor one pixel wide spiralling inwards from the top-left corner between walls one pixel
// thick: carve forward, turn right where the cell two ahead is off the screen or carved.
void DrawSpiral(Vga& vga) {
  ScreenBytes& screen = vga.Memory();
  screen.fill(kBorder);
  constexpr int kDx[] = {1, 0, -1, 0};
  constexpr int kDy[] = {0, 1, 0, -1};
  const auto on_screen = [](int x, int y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
  };
  const auto can_step = [&](int x, int y, int d) {
    const int nx = x + kDx[d];
    const int ny = y + kDy[d];
    const int ax = nx + kDx[d];
    const int ay = ny + kDy[d];
    return on_screen(nx, ny) && test::At(screen, nx, ny) == kBorder &&
           (!on_screen(ax, ay) || test::At(screen, ax, ay) == kBorder);
  };
  int x = 0;
  int y = 0;
  int d = 0;
  int steps = 0;
  test::SetAt(screen, 0, 0, kPaper);
  for (;;) {
    if (!can_step(x, y, d)) {
      d = (d + 1) % 4;
      if (!can_step(x, y, d)) break;
    }
    x += kDx[d];
    y += kDy[d];
    // Every 13th cell of the corridor already holds the fill colour.
    test::SetAt(screen, x, y, ++steps % 13 == 0 ? kFill : kPaper);
  }
}

void DrawIslandsOfTheFillColour(Vga& vga) {
  Frame(vga, 50, 40, 250, 160, kBorder);
  for (int y = 41; y < 160; y += 5) {
    for (int x = 51; x < 250; x += 7) test::SetAt(vga.Memory(), x, y, kFill);
  }
  test::SetRect(vga.Memory(), 100, 80, 140, 100, kFill);
  test::SetRect(vga.Memory(), 51, 120, 249, 120, kFill);  // a row across the whole inside
  test::SetRect(vga.Memory(), 200, 41, 200, 159, kFill);  // and a column
  test::SetRect(vga.Memory(), 51, 41, 249, 41, kFill);    // along the frame's inner edge
}

void DrawRingWithDotsOfTheFillColour(Vga& vga) {
  // Three radii make the ring tight against 4-connected leaks.
  for (int16_t r = 39; r <= 41; ++r) Circle(vga, 160, 100, r, kBorder);
  test::SetAt(vga.Memory(), 150, 100, kFill);
  test::SetAt(vga.Memory(), 165, 90, kFill);
  test::SetAt(vga.Memory(), 170, 112, kFill);
}

void DrawCombWithPixelsOfTheFillColour(Vga& vga) {
  for (int16_t x = 1; x < kScreenWidth; x += 2) Line(vga, x, 0, x, 198, kBorder);
  for (int x = 0; x < kScreenWidth; x += 2) test::SetAt(vga.Memory(), x, (x * 7) % 199, kFill);
  for (int x = 0; x < kScreenWidth; x += 10) test::SetAt(vga.Memory(), x, 199, kFill);
}

void DrawFrameAmongEdgesOfTheFillColour(Vga& vga) {
  Frame(vga, 100, 60, 220, 140, kBorder);
  for (int x = 0; x < kScreenWidth; x += 10) {
    test::SetAt(vga.Memory(), x, 0, kFill);
    test::SetAt(vga.Memory(), x, kScreenHeight - 1, kFill);
  }
  for (int y = 0; y < kScreenHeight; y += 10) {
    test::SetAt(vga.Memory(), 0, y, kFill);
    test::SetAt(vga.Memory(), kScreenWidth - 1, y, kFill);
  }
  test::SetAt(vga.Memory(), kScreenWidth - 1, kScreenHeight - 1, kFill);
}

// Two arms of a U joined only below the clip rectangle's bottom row.
void DrawU(Vga& vga) {
  Frame(vga, 100, 20, 200, 150, kBorder);
  Bar(vga, 130, 20, 170, 120, kBorder);
  test::SetRect(vga.Memory(), 101, 60, 129, 60, kFill);
}

constexpr ClipRectangle kWholeScreen{};
constexpr ClipRectangle kMiddle{60, 250, 40, 110};

const ScreenCase kScreenCases[] = {
    {"IslandsOfTheFillColourInAFrame", DrawIslandsOfTheFillColour, 60, 50, kWholeScreen},
    {"RingWithDotsOfTheFillColour", DrawRingWithDotsOfTheFillColour, 155, 100, kWholeScreen},
    {"CombWithPixelsOfTheFillColour", DrawCombWithPixelsOfTheFillColour, 0, 0, kWholeScreen},
    {"SpiralCorridor", DrawSpiral, 0, 0, kWholeScreen},
    {"AreaTouchingAllFourEdges", DrawFrameAmongEdgesOfTheFillColour, 160, 10, kWholeScreen},
    {"StartOnTheBorderColour", DrawFrameAmongEdgesOfTheFillColour, 100, 100, kWholeScreen},
    {"ScreenWhollyInTheFillColour", [](Vga& vga) { vga.Memory().fill(kFill); }, 160, 100,
     kWholeScreen},
    {"ClipRectangleCutsTheArea", DrawIslandsOfTheFillColour, 100, 60, kMiddle},
    {"ClipRectangleCutsTheWayToTheOtherArm", DrawU, 110, 50, kMiddle},
    {"StartOutsideTheClipRectangle", DrawIslandsOfTheFillColour, 55, 45, kMiddle},
};

class FloodFillScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(FloodFillScreens, FillExactlyTheReachableAreaAndAgainChangeNothing) {
  const ScreenCase& c = GetParam();
  Vga vga;
  vga.Memory().fill(kPaper);
  c.draw(vga);
  vga.SetClipRect(c.clip);
  const ScreenBytes expected =
      ReachableFilled(vga.Memory(), c.seed_x, c.seed_y, kBorder, kFill, c.clip);
  FloodFill(vga, c.seed_x, c.seed_y, kBorder, kFill);
  ASSERT_TRUE(SameScreen(expected, vga.Memory()));
  // The Paint tool fills again at every poll while the button is held.
  FloodFill(vga, c.seed_x, c.seed_y, kBorder, kFill);
  EXPECT_TRUE(SameScreen(expected, vga.Memory()));
}

INSTANTIATE_TEST_SUITE_P(Screens, FloodFillScreens, ::testing::ValuesIn(kScreenCases),
                         [](const ::testing::TestParamInfo<ScreenCase>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
}  // namespace px
