#include "screen/flood_fill.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "screen/primitives.h"
#include "screen/vga.h"
#include "support/screen_probe.h"

namespace px {
namespace {

using test::SameScreen;
using test::ScreenBytes;

constexpr uint8_t kBorder = 1;
constexpr uint8_t kFill = 9;
constexpr uint8_t kPaper = 5;

// The screen a correct fill leaves: every pixel 4-connected to the seed through pixels that are
// not the border colour takes the fill colour, everything else stays.
ScreenBytes ReachableFilled(const ScreenBytes& screen, int seed_x, int seed_y, uint8_t border,
                            uint8_t fill) {
  ScreenBytes result = screen;
  if (test::At(screen, seed_x, seed_y) == border) return result;
  std::vector<bool> seen(kScreenBytes, false);
  std::vector<std::pair<int, int>> stack = {{seed_x, seed_y}};
  seen[static_cast<std::size_t>(seed_y * kScreenWidth + seed_x)] = true;
  while (!stack.empty()) {
    const auto [x, y] = stack.back();
    stack.pop_back();
    test::SetAt(result, x, y, fill);
    const std::pair<int, int> kNeighbours[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& [nx, ny] : kNeighbours) {
      if (nx < 0 || nx >= kScreenWidth || ny < 0 || ny >= kScreenHeight) continue;
      const auto at = static_cast<std::size_t>(ny * kScreenWidth + nx);
      if (seen[at] || screen[at] == border) continue;
      seen[at] = true;
      stack.push_back({nx, ny});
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

TEST_F(FloodFillTest, AnUpsideDownUNeedsTheTurnSeeds) {
  Frame(vga, 20, 20, 80, 90, kBorder);
  Bar(vga, 40, 40, 60, 90, kBorder);
  EXPECT_TRUE(FillsExactlyTheReachableArea(25, 85));
}

TEST_F(FloodFillTest, CombOverTheWholeScreenFillsEveryTooth) {
  // Teeth of the border colour in every odd column, open along the bottom row: 160 gaps, each
  // reached from below, far more turn seeds than the usual 100.
  for (int16_t x = 1; x < kScreenWidth; x += 2) Line(vga, x, 0, x, 198, kBorder);
  EXPECT_TRUE(FillsExactlyTheReachableArea(0, 0));
  // Every non-border pixel was reachable.
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      ASSERT_NE(test::At(vga.Memory(), x, y), kPaper) << x << "," << y;
    }
  }
}

TEST_F(FloodFillTest, SerpentineAlternatesDirectionsUntilDone) {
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

// Pixels that already have the fill colour are where the row-by-row rules show: the walk to
// the left goes over them, the span to the right ends at them, a seed for the next row may lie
// on them, and a seed for the opposite direction may not.
TEST_F(FloodFillTest, PixelsOfTheFillColourFollowTheSpanRules) {
  struct Case {
    const char* name;
    int seed_x, seed_y;  // within the rows
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  const std::vector<Case> kCases = {
      {"the walk to the left passes a filled pixel, and the span stops at it",
       7,
       0,
       {"....f......"},
       {"fffff......"}},
      {"a seed for the next row lies on a filled pixel and the fill goes on through it; none "
       "for the opposite direction does, so the part below stays",
       0,
       10,
       {".", ".", ".", ".", ".", "f", ".", ".", ".", ".", ".", "f", ".", ".", "."},
       {"f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", ".", ".", "."}},
      {"without the filled pixel below, the downward pass fills the rest",
       0,
       10,
       {".", ".", ".", ".", ".", "f", ".", ".", ".", ".", ".", ".", ".", ".", "."},
       {"f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f", "f"}},
      // The seeds for the opposite direction are taken last first; taken first to last, the
      // top-left pixel would stay paper.
      {"the turn seeds in the order they are taken",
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

TEST_F(FloodFillTest, PixelsAlreadyInTheFillColourNeverLetItLeak) {
  // The walk to the left passes pixels of the fill colour and the walk to the right stops at
  // them; whatever it leaves, the fill ends and changes nothing it cannot reach.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    uint32_t state = seed * 7919;
    for (auto& pixel : vga.Memory()) {
      state = state * 1664525u + 1013904223u;
      const uint32_t roll = (state >> 16) % 100;
      pixel = roll < 35 ? kBorder : roll < 55 ? kFill : kPaper;
    }
    const auto x = static_cast<int16_t>(seed * 41 % kScreenWidth);
    const auto y = static_cast<int16_t>(seed * 29 % kScreenHeight);
    const ScreenBytes before = vga.Memory();
    const ScreenBytes reachable = ReachableFilled(before, x, y, kBorder, kFill);
    FloodFill(vga, x, y, kBorder, kFill);
    for (std::size_t i = 0; i < before.size(); ++i) {
      if (vga.Memory()[i] != before[i]) {
        ASSERT_EQ(vga.Memory()[i], kFill) << "seed " << seed;
        ASSERT_EQ(reachable[i], kFill) << "seed " << seed << " pixel " << i;
      }
    }
  }
}

}  // namespace
}  // namespace px
