/*
 * Runs the drawing tools over queued scripts of mouse and key events and compares the whole screen
 * with one built separately. A test queues its events, ending with the right click that makes the
 * tool return, then calls Run, which passes a window that only logs its calls. The expected screen
 * starts from the copy taken before the tool ran and mostly gets its shapes from the plain screen
 * primitives, so the tests judge where and when a tool draws, not how a line is formed. Tests that
 * look inside a running tool hook the host's mouse reads.
 */
#include "editing/drawing_tools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "paint_rig.h"
#include "screen/cursor_shapes.h"
#include "screen/flood_fill.h"
#include "screen/primitives.h"
#include "screen/shapes.h"
#include "shell/picture_buffers.h"
#include "support/param_names.h"
#include "support/screen_probe.h"

namespace px {
namespace {

using test::PaintRig;
using test::Point;
using test::SameScreen;
using test::ScreenBytes;
using test::ScriptClick;
using test::ScriptDrag;
using test::ScriptRightClick;

constexpr uint8_t kFore = 10;
constexpr uint8_t kBack = 9;

// A host that remembers what the program did around its polls.
class WatchingHost : public HeadlessHost {
 public:
  MouseState ReadMouse() override {
    // The hook runs before the read, so it sees the screen just as the tool left it for this poll.
    // It is empty by default, and calling an empty std::function would throw.
    if (watch) watch();
    return HeadlessHost::ReadMouse();
  }
  int ReadKeyByte() override {
    if (key_reads++ == 0) ticks_at_first_key_read = TickCount();
    return HeadlessHost::ReadKeyByte();
  }
  // The number stays put unless a test changes it, so a test can hold one frame for a whole drag.
  uint64_t FrameNumber() override { return frame; }
  std::function<void()> watch;
  uint64_t frame = 0;
  int key_reads = 0;
  uint32_t ticks_at_first_key_read = 0;
};

class DrawingToolsTest : public ::testing::Test {
 protected:
  // The copy is taken after the rig has set up its screen; a test that paints on the screen before
  // running a tool has to take it again.
  DrawingToolsTest() { before = rig.vga.Memory(); }

  // Runs the tool over the script queued so far, with a window that only records its calls.
  uint16_t Run(Tool tool) {
    ToolWindow window{[this] { calls += "restore;"; }, [this] { calls += "open;"; }};
    start_ticks = rig.host.TickCount();
    const uint16_t result = tools.RunTool(tool, window);
    // The queued events must all be used up, so a tool that returns before the closing right click
    // fails here even if the picture is right.
    EXPECT_TRUE(rig.host.ScriptDone());
    return result;
  }

  ScreenBytes Snapshot() const {
    ScreenBytes bytes{};
    std::copy_n(rig.main_picture.pixels.begin(), bytes.size(), bytes.begin());
    return bytes;
  }

  // The rig must stay declared before tools, since members are built in that order and tools is
  // built from the rig's devices, picture and colours.
  PaintRig<WatchingHost> rig;
  // Stores the screen as the shell does, and notes each store among the window's calls.
  DrawingTools tools{rig.Devices(), rig.main_picture,
                     [this] {
                       calls += "store;";
                       StoreScreenInto(rig.vga, rig.main_picture);
                     },
                     rig.Colours()};
  ScreenBytes before{};
  std::string calls;
  uint32_t start_ticks = 0;
};

// --- The frame around every tool ---

// The tools as their buttons name them, in the order of Tool.
constexpr const char* kToolNames[] = {"Draw", "Line",  "Eline",  "Box",    "Bar",    "Circle",
                                      "Arc",  "Paint", "Figure", "Lastic", "HBrush", "VBrush"};

const char* NameOf(Tool tool) {
  return kToolNames[static_cast<std::size_t>(tool)];
}

// The field waits says whether ticks must pass before the tool first reads the keys. A null cursor
// means that the tool sets no shape of its own and the default one is expected.
struct ToolCase {
  Tool tool;
  bool waits;
  const CursorShape* cursor;
};

void PrintTo(const ToolCase& c, std::ostream* out) {
  *out << NameOf(c.tool);
}

class EveryTool : public DrawingToolsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(EveryTool, StoresTheScreenWithoutTheWindowAndPutsTheWindowBack) {
  const ToolCase& c = GetParam();
  ScriptRightClick(rig.host);
  EXPECT_EQ(Run(c.tool), KeyEsc);
  // The window has to go before the store, or it would become part of the picture that shapes are
  // later restored from.
  EXPECT_EQ(calls, "restore;store;open;");
  // The snapshot is the whole screen as it was when the window went away.
  EXPECT_EQ(rig.main_picture.width, 320);
  EXPECT_EQ(rig.main_picture.height, 200);
  EXPECT_TRUE(SameScreen(before, Snapshot()));
  EXPECT_TRUE(SameScreen(before, rig.vga.Memory()));
  // Tools with a shape of their own put the arrow back when they end.
  EXPECT_EQ(rig.host.PointerShape().cursor_mask,
            (c.cursor != nullptr ? ArrowCursor : CursorShape{}).cursor_mask);
  EXPECT_TRUE(rig.host.PointerVisible());
  const uint32_t waited = rig.host.ticks_at_first_key_read - start_ticks;
  if (c.waits) {
    EXPECT_GE(waited, 5u);
  } else {
    EXPECT_EQ(waited, 0u);
  }
}

TEST_P(EveryTool, ShowsItsPointerShapeWhileItRuns) {
  const ToolCase& c = GetParam();
  CursorShape during{};
  rig.host.watch = [&] { during = rig.host.PointerShape(); };
  ScriptRightClick(rig.host);
  Run(c.tool);
  EXPECT_EQ(during.cursor_mask, (c.cursor != nullptr ? *c.cursor : CursorShape{}).cursor_mask);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, EveryTool,
    ::testing::Values(ToolCase{Tool::kDraw, true, nullptr}, ToolCase{Tool::kLine, false, nullptr},
                      ToolCase{Tool::kEline, false, nullptr}, ToolCase{Tool::kBox, false, nullptr},
                      ToolCase{Tool::kBar, true, nullptr}, ToolCase{Tool::kCircle, false, nullptr},
                      ToolCase{Tool::kArc, false, nullptr}, ToolCase{Tool::kPaint, true, nullptr},
                      ToolCase{Tool::kFigure, true, nullptr},
                      ToolCase{Tool::kLastic, true, &EraserCursor},
                      ToolCase{Tool::kHBrush, true, &HBrushCursor},
                      ToolCase{Tool::kVBrush, true, &VBrushCursor}),
    test::PrintedName());

// --- Rubber-band tools ---

TEST_F(DrawingToolsTest, LineLeavesOnlyTheLastLineOfADrag) {
  ScriptDrag(rig.host, {{10, 10}, {40, 30}, {70, 90}, {60, 20}});
  ScriptRightClick(rig.host);
  Run(Tool::kLine);
  Vga expected;
  expected.Memory() = before;
  // Each new position wipes the line before it, so of the lines to (40, 30), (70, 90) and (60, 20)
  // just the last remains.
  Line(expected, 10, 10, 60, 20, kFore);
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
}

// The drag is the same as for Line, but nothing is wiped between samples. The first sample is the
// anchor itself, a line of one pixel.
TEST_F(DrawingToolsTest, ElineLeavesAFanOfEverySampledLine) {
  ScriptDrag(rig.host, {{10, 10}, {40, 30}, {70, 90}, {60, 20}});
  ScriptRightClick(rig.host);
  Run(Tool::kEline);
  Vga expected;
  expected.Memory() = before;
  for (const auto& [x, y] : std::vector<Point>{{10, 10}, {40, 30}, {70, 90}, {60, 20}}) {
    Line(expected, 10, 10, static_cast<int16_t>(x), static_cast<int16_t>(y), kFore);
  }
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
}

TEST_F(DrawingToolsTest, EachPressStoresTheScreenSoEarlierShapesStay) {
  ScriptDrag(rig.host, {{10, 10}, {50, 10}});
  ScriptDrag(rig.host, {{10, 20}, {30, 40}, {50, 60}});
  ScriptRightClick(rig.host);
  Run(Tool::kBox);
  Vga expected;
  expected.Memory() = before;
  // Both ends lie on row 10, so this box is flat, a single horizontal line.
  Frame(expected, 10, 10, 50, 10, kFore);
  // The snapshot is the screen at the second press: the first box is in it, the second is not.
  EXPECT_TRUE(SameScreen(expected.Memory(), Snapshot()));
  Frame(expected, 10, 20, 50, 60, kFore);
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
}

TEST_F(DrawingToolsTest, BarHasItsOutlineInForeColourAndItsInsideInBackColour) {
  // The drag goes up and to the left, so the tool has to put the corners in order itself.
  ScriptDrag(rig.host, {{20, 15}, {10, 10}});
  ScriptRightClick(rig.host);
  Run(Tool::kBar);
  ScreenBytes expected = before;
  test::SetRect(expected, 10, 10, 20, 15, kFore);
  test::SetRect(expected, 11, 11, 19, 14, kBack);  // 9 x 4
  EXPECT_TRUE(SameScreen(expected, rig.vga.Memory()));
}

struct SmallShape {
  Tool tool;
  Point to;
  bool drawn;
};

void PrintTo(const SmallShape& c, std::ostream* out) {
  *out << NameOf(c.tool) << " to " << c.to.first << "," << c.to.second;
}

class SmallShapes : public DrawingToolsTest, public ::testing::WithParamInterface<SmallShape> {};

// The circle's radius is the larger of the two distances and must be at least 2, so (101, 101)
// gives 1 and draws nothing while (102, 100) draws. The arc needs both distances to be at least 2:
// (110, 101) fails on its height of 1, although it is 10 wide.
TEST_P(SmallShapes, CircleAndArcNeedTheirMinimumSize) {
  const SmallShape& c = GetParam();
  // The drag passes a large shape first: a shape too small to draw still erases it.
  ScriptDrag(rig.host, {{100, 100}, {140, 130}, {c.to.first, c.to.second}});
  ScriptRightClick(rig.host);
  Run(c.tool);
  Vga expected;
  expected.Memory() = before;
  const auto dx = static_cast<int16_t>(std::abs(c.to.first - 100));
  const auto dy = static_cast<int16_t>(std::abs(c.to.second - 100));
  if (c.drawn && c.tool == Tool::kCircle) Circle(expected, 100, 100, std::max(dx, dy), kFore);
  if (c.drawn && c.tool == Tool::kArc) Ellipse(expected, 100, 100, dx, dy, kFore);
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
  EXPECT_EQ(expected.Memory() != before, c.drawn);
}

INSTANTIATE_TEST_SUITE_P(Limits, SmallShapes,
                         ::testing::Values(SmallShape{Tool::kCircle, {101, 101}, false},
                                           SmallShape{Tool::kCircle, {99, 100}, false},
                                           SmallShape{Tool::kCircle, {102, 100}, true},
                                           SmallShape{Tool::kCircle, {100, 97}, true},
                                           SmallShape{Tool::kArc, {110, 101}, false},
                                           SmallShape{Tool::kArc, {101, 130}, false},
                                           SmallShape{Tool::kArc, {102, 98}, true},
                                           SmallShape{Tool::kArc, {60, 150}, true}),
                         test::PrintedName());

TEST_F(DrawingToolsTest, ADragReadsThePointerOnlyWhileTheShapeIsOnTheScreen) {
  // Reading the pointer may show a frame; the anchor pixel belongs to every line of the drag, so
  // once the first line is drawn it must be there at every read.
  bool drawn = false;
  int reads_without_shape = 0;
  rig.host.watch = [&] {
    const uint8_t anchor = GetPixel(rig.vga, 30, 40);
    if (anchor == kFore) drawn = true;
    if (drawn && anchor != kFore) ++reads_without_shape;
  };
  ScriptDrag(rig.host, {{30, 40}, {60, 40}, {90, 80}, {35, 45}, {10, 10}});
  ScriptRightClick(rig.host);
  Run(Tool::kLine);
  // Without this check the zero count would also hold if no line ever reached the anchor pixel.
  EXPECT_TRUE(drawn);
  EXPECT_EQ(reads_without_shape, 0);
}

TEST_F(DrawingToolsTest, ADragRedrawsOncePerFrameTheHostShowsAndEndsAtTheLastPosition) {
  // The host shows nothing new during the drag: after the first line no redraw would be seen,
  // until the release leaves the line of the last position.
  rig.host.frame = 7;
  // The screen when the drag has reached its last position, before the release.
  std::optional<uint8_t> at_first_end;
  rig.host.watch = [&] {
    // The host counts x in half pixels, hence the division, while y needs none. Pixel (40, 10) is
    // the end of the drag's second sample and is missed by the lines to (70, 50) and (90, 60),
    // which cross column 40 at rows 30 and about 29. Finding it still coloured shows that the
    // later positions have not been drawn yet.
    if (rig.host.Mouse().x / 2 == 90 && !at_first_end) at_first_end = GetPixel(rig.vga, 40, 10);
  };
  ScriptDrag(rig.host, {{10, 10}, {40, 10}, {70, 50}, {90, 60}});
  ScriptRightClick(rig.host);
  Run(Tool::kLine);
  EXPECT_EQ(at_first_end, std::optional<uint8_t>(kFore));
  Vga expected;
  expected.Memory() = before;
  Line(expected, 10, 10, 90, 60, kFore);
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
}

TEST_F(DrawingToolsTest, AReleasedButtonEndsTheDragAndOtherKeysAreIgnored) {
  ScriptDrag(rig.host, {{5, 5}, {25, 5}});
  rig.host.KeyChar('x');
  rig.host.KeyNamed("Enter");  // the Enter key presses too, at the pointer
  // The Enter press starts and ends a line on (25, 5), a pixel the first line already covers. If
  // the button still counted as held, this move would drag a line down to (25, 30).
  rig.host.MoveMouse(25, 30);
  rig.host.KeyNamed("F2");
  ScriptRightClick(rig.host);
  Run(Tool::kLine);
  Vga expected;
  expected.Memory() = before;
  Line(expected, 5, 5, 25, 5, kFore);
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
}

// --- Stamp tools ---

TEST_F(DrawingToolsTest, DrawSetsOnePixelAtEveryPollOfAHeldButton) {
  ScriptDrag(rig.host, {{3, 4}, {5, 4}, {9, 8}});
  ScriptRightClick(rig.host);
  Run(Tool::kDraw);
  ScreenBytes expected = before;
  // The positions are not joined: between (5, 4) and (9, 8) the screen stays as it was.
  test::SetAll(expected, {{3, 4}, {5, 4}, {9, 8}}, kFore);
  EXPECT_TRUE(SameScreen(expected, rig.vga.Memory()));
}

struct StampCase {
  Tool tool;
  Point at;
  int left, top, right, bottom;  // the stamp as drawn, already cut at the screen's edges
};

void PrintTo(const StampCase& c, std::ostream* out) {
  *out << NameOf(c.tool) << " at " << c.at.first << "," << c.at.second;
}

class Stamps : public DrawingToolsTest, public ::testing::WithParamInterface<StampCase> {};

// The pointer marks the stamp's top-left corner. kLastic covers 10 x 10 pixels, kHBrush 6 x 1 and
// kVBrush 1 x 6, so kLastic at (315, 195) keeps 5 x 5 pixels and kHBrush at (317, 199) keeps
// three.
TEST_P(Stamps, StayInsideTheScreenNearItsEdges) {
  const StampCase& c = GetParam();
  ScriptClick(rig.host, c.at.first, c.at.second);
  ScriptRightClick(rig.host);
  Run(c.tool);
  ScreenBytes expected = before;
  test::SetRect(expected, c.left, c.top, c.right, c.bottom, kFore);
  EXPECT_TRUE(SameScreen(expected, rig.vga.Memory()));
}

INSTANTIATE_TEST_SUITE_P(Edges, Stamps,
                         ::testing::Values(StampCase{Tool::kLastic, {100, 50}, 100, 50, 109, 59},
                                           StampCase{Tool::kLastic, {315, 195}, 315, 195, 319, 199},
                                           StampCase{Tool::kLastic, {319, 0}, 319, 0, 319, 9},
                                           StampCase{Tool::kHBrush, {10, 20}, 10, 20, 15, 20},
                                           StampCase{Tool::kHBrush, {317, 199}, 317, 199, 319, 199},
                                           StampCase{Tool::kVBrush, {10, 20}, 10, 20, 10, 25},
                                           StampCase{
                                               Tool::kVBrush, {319, 197}, 319, 197, 319, 199}),
                         test::PrintedName());

TEST_F(DrawingToolsTest, PaintFillsInsideABackColourOutlineAndNotOnTheOutline) {
  Frame(rig.vga, 50, 50, 90, 80, kBack);
  // Stray pixels already in the fill colour do not stop it.
  test::SetRect(rig.vga.Memory(), 60, 51, 60, 79, kFore);
  test::SetAt(rig.vga.Memory(), 75, 70, kFore);
  // The fixture's copy lacks the outline and the stray pixels, so it is taken again.
  before = rig.vga.Memory();
  ScriptClick(rig.host, 50, 60);  // on the outline: nothing
  ScriptClick(rig.host, 70, 70);
  ScriptRightClick(rig.host);
  Run(Tool::kPaint);
  ScreenBytes expected = before;
  test::SetRect(expected, 51, 51, 89, 79, kFore);
  EXPECT_TRUE(SameScreen(expected, rig.vga.Memory()));
}

// --- Figure ---

// Clicks seen by one poll each, at three points and back to the first.
TEST_F(DrawingToolsTest, FigureJoinsOnePollClicksIntoConnectedSegments) {
  const std::vector<Point> points{{20, 20}, {80, 30}, {60, 90}, {20, 20}};
  for (const auto& [x, y] : points) ScriptClick(rig.host, x, y);
  rig.host.MoveMouse(200, 150);  // the rubber line that follows is removed by the end
  ScriptRightClick(rig.host);
  Run(Tool::kFigure);
  Vga expected;
  expected.Memory() = before;
  // The first click only sets the start, so four clicks give three segments, and the last one
  // closes the triangle.
  for (size_t i = 1; i < points.size(); ++i) {
    Line(expected, static_cast<int16_t>(points[i - 1].first),
         static_cast<int16_t>(points[i - 1].second), static_cast<int16_t>(points[i].first),
         static_cast<int16_t>(points[i].second), kFore);
  }
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
}

TEST_F(DrawingToolsTest, FigureWithLongClicksGivesTheSameSegments) {
  const std::vector<Point> points{{20, 20}, {80, 30}, {60, 90}};
  for (const auto& [x, y] : points) {
    rig.host.MoveMouse(x, y);
    rig.host.PressButton(MouseButton::kLeft);
    // The button stays down while the host idles; a held button must count as one click and add no
    // further points.
    rig.host.Idle(40);
    rig.host.ReleaseButton(MouseButton::kLeft);
  }
  ScriptRightClick(rig.host);
  Run(Tool::kFigure);
  Vga expected;
  expected.Memory() = before;
  Line(expected, 20, 20, 80, 30, kFore);
  Line(expected, 80, 30, 60, 90, kFore);
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
}

TEST_F(DrawingToolsTest, FigureShowsARubberLineFromTheLastPointAndTheSnapshotLagsBehind) {
  ScriptClick(rig.host, 10, 10);
  ScriptClick(rig.host, 50, 10);
  rig.host.MoveMouse(50, 60);
  ScreenBytes during{};
  ScreenBytes snapshot_during{};
  rig.host.watch = [&] {
    // Only the last move goes to row 60, so these copies come from polls that still have the
    // rubber line on the screen.
    if (rig.host.Mouse().y == 60) {
      during = rig.vga.Memory();
      snapshot_during = Snapshot();
    }
  };
  ScriptRightClick(rig.host);
  Run(Tool::kFigure);
  Vga expected;
  expected.Memory() = before;
  Line(expected, 10, 10, 50, 10, kFore);
  // The order counts: expected holds just the finished segment for the snapshot and the final
  // screen, and gets the rubber line afterwards for the copy made during the run.
  EXPECT_TRUE(SameScreen(expected.Memory(), snapshot_during));
  EXPECT_TRUE(SameScreen(expected.Memory(), rig.vga.Memory()));
  Line(expected, 50, 10, 50, 60, kFore);
  EXPECT_TRUE(SameScreen(expected.Memory(), during));
}

}  // namespace
}  // namespace px
