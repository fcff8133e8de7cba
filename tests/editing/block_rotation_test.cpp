// The Rotate Block window's arithmetic and the turned block: the angle's wrap rules, the step's
// limits, the displays' padding, and every pixel of turned blocks compared with an independent
// model of the turn, at every angle and at every edge of the screen.

#include <gtest/gtest.h>
#include <ostream>

#include <cstdint>
#include <string>
#include <vector>

#include "editing/block_models.h"
#include "editing/block_rotation.h"
#include "files/picture.h"
#include "screen/shapes.h"
#include "screen/vga.h"
#include "support/screen_probe.h"

namespace px {
namespace {

struct AngleCase {
  int32_t angle;
  int32_t step;
  bool up;
  int32_t expected;
};

// A sum above 360 loses 360 and a difference below 0 gains 360, so 355 + 10 gives 5 and 5 - 10
// gives 355. Landing exactly on a limit does not wrap: 350 + 10 stays 360 and 10 - 10 stays 0, so
// 0 and 360 are two separate values for the same direction.
TEST(AngleArithmetic, WrapsAtAFullTurnAndKeeps360) {
  const AngleCase cases[] = {{355, 10, true, 5},   {5, 10, false, 355}, {350, 10, true, 360},
                             {360, 10, true, 10},  {0, 10, false, 350}, {360, 1, false, 359},
                             {0, 1, true, 1},      {10, 10, false, 0},  {359, 1, true, 360},
                             {0, 1, false, 359},   {180, 7, true, 187}, {3, 7, false, 356},
                             {360, 10, false, 350}};
  for (const AngleCase& c : cases) {
    EXPECT_EQ(c.up ? AngleUp(c.angle, c.step) : AngleDown(c.angle, c.step), c.expected)
        << c.angle << (c.up ? " + " : " - ") << c.step;
  }
}

TEST(AngleArithmetic, EveryStepFromEveryAngleStaysWithinTheSineTable) {
  for (int32_t angle = 0; angle <= 360; ++angle) {
    for (int32_t step = kMinAngleStep; step <= kMaxAngleStep; ++step) {
      for (const int32_t next : {AngleUp(angle, step), AngleDown(angle, step)}) {
        ASSERT_GE(next, 0);
        ASSERT_LE(next, 360);
        // The model reads the cosine as the sine 90 degrees further on, which is 540 entries at
        // six per degree. Angle 360 therefore reaches entry 6 * 360 + 540 = 2700, and the table
        // needs at least 2701 entries.
        ASSERT_LT(static_cast<std::size_t>(6 * next + 540), SineTable().size());
      }
    }
  }
}

// The step stops at its limits instead of wrapping as the angle does: 10 goes up to 10 and 1 goes
// down to 1.
TEST(AngleStep, StaysBetweenOneAndTen) {
  EXPECT_EQ(StepUp(10), 10);
  EXPECT_EQ(StepUp(9), 10);
  EXPECT_EQ(StepUp(1), 2);
  EXPECT_EQ(StepDown(1), 1);
  EXPECT_EQ(StepDown(2), 1);
  EXPECT_EQ(StepDown(10), 9);
}

TEST(Displays, PadTheNumberWithBlanksOnTheLeft) {
  EXPECT_EQ(PaddedNumber(0, 4), "   0");
  EXPECT_EQ(PaddedNumber(45, 4), "  45");
  EXPECT_EQ(PaddedNumber(360, 4), " 360");
  EXPECT_EQ(PaddedNumber(5, 2), " 5");
  EXPECT_EQ(PaddedNumber(10, 2), "10");
}

// A block whose every pixel has its own colour (above 15), with its storage sized as the
// shell's block buffer.
Picture NumberedBlock(uint16_t width, uint16_t height) {
  Picture block = MakePicture();
  block.width = width;
  block.height = height;
  // Index i runs along the rows, so it equals row * width + column. The colours go from 16 to 255
  // and start again after 240 pixels: in a 23 x 17 block, pixel 240 has colour 16 again.
  for (int i = 0; i < width * height; ++i)
    block.pixels[static_cast<std::size_t>(i)] = static_cast<uint8_t>(16 + i % 240);
  return block;
}

test::ModelBlock ModelOf(const Picture& picture) {
  test::ModelBlock block{picture.width, picture.height, {}};
  // Only the first width * height bytes are taken, as the storage may be longer. It must hold at
  // least that many, so a picture whose header claims more than it stores cannot go through here.
  block.pixels.assign(picture.pixels.begin(),
                      picture.pixels.begin() + picture.width * picture.height);
  return block;
}

// The screen after turning `block` on a cleared screen, and the model's screen.
struct Turned {
  test::ScreenBytes actual{};
  test::ScreenBytes expected{};
};

Turned Turn(const Picture& block, PaintPoint origin, PaintPoint centre, int32_t angle) {
  Vga vga;
  test::FillPattern(vga.Memory(), 3, 0);
  // The model starts from a copy taken before anything is drawn, so both turns begin on the same
  // pixels and a comparison also catches a change where no block pixel should land.
  test::ModelScreen model(vga.Memory().begin(), vga.Memory().end());
  test::RotateModel(model, ModelOf(block), origin.x, origin.y, centre.x, centre.y, angle);
  DrawRotatedPixels(vga, block, origin, centre, angle);
  Turned t;
  t.actual = vga.Memory();
  std::copy(model.begin(), model.end(), t.expected.begin());
  return t;
}

TEST(DrawRotatedPixels, AngleZeroAboutTheOriginPutsEveryPixelInPlace) {
  Vga vga;
  const Picture block = NumberedBlock(9, 4);
  DrawRotatedPixels(vga, block, {100, 50}, {100, 50}, 0);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 9; ++j) {
      EXPECT_EQ(test::At(vga.Memory(), 100 + j, 50 + i), 16 + i * 9 + j);
    }
  }
}

// With the sine near 1 and the cosine near 0, a pixel j columns right of the centre moves to j
// rows above it: pixel 9 goes from (109, 100) to (100, 91). The expected screen is zero elsewhere,
// so this relies on a fresh screen being zero as well.
TEST(DrawRotatedPixels, NinetyDegreesTurnsARowIntoAColumnGoingUp) {
  Vga vga;
  const Picture block = NumberedBlock(10, 1);
  DrawRotatedPixels(vga, block, {100, 100}, {100, 100}, 90);
  test::ScreenBytes expected{};
  for (int j = 0; j < 10; ++j) test::SetAt(expected, 100, 100 - j, static_cast<uint8_t>(16 + j));
  EXPECT_TRUE(test::SameScreen(expected, vga.Memory()));
}

TEST(DrawRotatedPixels, HalfATurnAboutTheCornerMirrorsTheBlockUpAndLeft) {
  Vga vga;
  const Picture block = NumberedBlock(6, 3);
  DrawRotatedPixels(vga, block, {50, 40}, {50, 40}, 180);
  test::ScreenBytes expected{};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 6; ++j) {
      test::SetAt(expected, 50 - j, 40 - i, static_cast<uint8_t>(16 + i * 6 + j));
    }
  }
  EXPECT_TRUE(test::SameScreen(expected, vga.Memory()));
}

// The centre (66, 63) is the middle pixel of the 13 x 7 block. Angles that differ by 360 must give
// the same picture: 360 like 0, -90 like 270 and 390 like 30.
TEST(DrawRotatedPixels, AFullTurnDrawsLikeNoTurnAndAngleOutsideTheTurnWraps) {
  const Picture block = NumberedBlock(13, 7);
  const Turned none = Turn(block, {60, 60}, {66, 63}, 0);
  EXPECT_TRUE(test::SameScreen(none.actual, Turn(block, {60, 60}, {66, 63}, 360).actual));
  EXPECT_TRUE(test::SameScreen(Turn(block, {60, 60}, {66, 63}, 270).actual,
                               Turn(block, {60, 60}, {66, 63}, -90).actual));
  EXPECT_TRUE(test::SameScreen(Turn(block, {60, 60}, {66, 63}, 30).actual,
                               Turn(block, {60, 60}, {66, 63}, 390).actual));
}

// Every angle, about a centre inside the block and one outside it: the holes and overlaps of
// odd angles follow the rounding exactly.
TEST(DrawRotatedPixels, EveryAngleMatchesTheModelOfTheTurn) {
  const Picture block = NumberedBlock(23, 17);
  for (const PaintPoint centre : {PaintPoint{130, 90}, PaintPoint{171, 60}, PaintPoint{120, 80}}) {
    for (int32_t angle = 0; angle <= 360; ++angle) {
      const Turned t = Turn(block, {120, 80}, centre, angle);
      ASSERT_TRUE(test::SameScreen(t.expected, t.actual))
          << "angle " << angle << " about " << centre.x << "," << centre.y;
    }
  }
}

struct EdgeCase {
  const char* name;
  PaintPoint origin;
  PaintPoint centre;
  uint16_t width;
  uint16_t height;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const EdgeCase& c, std::ostream* out) {
  *out << c.name;
}

class RotationAtTheEdge : public ::testing::TestWithParam<EdgeCase> {};

// Pixels turned off the screen are dropped one by one: none wraps into another row or around a
// 16-bit coordinate.
TEST_P(RotationAtTheEdge, DropsThePixelsOffTheScreen) {
  const EdgeCase& c = GetParam();
  const Picture block = NumberedBlock(c.width, c.height);
  for (const int32_t angle : {0, 30, 45, 90, 135, 180, 225, 270, 333, 360}) {
    const Turned t = Turn(block, c.origin, c.centre, angle);
    ASSERT_TRUE(test::SameScreen(t.expected, t.actual)) << c.name << " at " << angle;
  }
}

// At 180 degrees top_left keeps only pixel (0, 0), since pixel (39, 29) turns to (-39, -29). At 90
// degrees the first pixel of far_centre, 309 left of its centre and 10 below it, turns to (329,
// 309).
INSTANTIATE_TEST_SUITE_P(Screen, RotationAtTheEdge,
                         ::testing::Values(EdgeCase{"top_left", {0, 0}, {0, 0}, 40, 30},
                                           EdgeCase{"bottom_right", {280, 170}, {319, 199}, 40, 30},
                                           EdgeCase{"right_edge", {300, 90}, {310, 100}, 20, 20},
                                           EdgeCase{"bottom_edge", {100, 190}, {110, 199}, 30, 10},
                                           EdgeCase{"far_centre", {10, 10}, {319, 0}, 30, 30},
                                           EdgeCase{"whole_screen", {0, 0}, {160, 100}, 320, 200},
                                           EdgeCase{"one_pixel", {319, 199}, {0, 0}, 1, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

// The header claims 400 pixels but ten bytes are stored: two rows of four and half of a third. The
// turn draws that partial row too, and at angle 0 no two pixels share a place, so the count of 77s
// equals the number of stored bytes.
TEST(DrawRotatedPixels, ABlockLargerThanItsStorageTurnsOnlyWhatIsStored) {
  Picture block{4, 100, std::vector<uint8_t>(10, 77)};
  Vga vga;
  DrawRotatedPixels(vga, block, {20, 20}, {20, 20}, 0);
  int drawn = 0;
  for (const uint8_t pixel : vga.Memory()) drawn += pixel == 77;
  EXPECT_EQ(drawn, 10);
}

}  // namespace
}  // namespace px
