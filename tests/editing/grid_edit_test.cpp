#include "editing/grid_edit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "paint_rig.h"
#include "support/param_names.h"

namespace px {
namespace {

using test::PaintRig;

// Magnify's grid: 50 x 30 cells, the loop's corner one pixel left of the first grid line.
constexpr int32_t kX0 = 59;
constexpr int32_t kY0 = 14;

class GridEditTest : public ::testing::Test {
 protected:
  GridEditTest() {
    grid.columns = 50;
    grid.rows = 30;
    grid.inside_width = 252;
    grid.inside_height = 150;
    grid.right_limit = 247;
    grid.down_limit = 144;
    grid.row_shift = 1;
    grid.on_entry = [this] { log += "entry;"; };
    grid.cell_action = [this](int32_t c, int32_t r) {
      log += std::to_string(c) + "," + std::to_string(r) + ";";
      cells.push_back({c, r});
    };
    grid.after_action = [this] { log += "redraw;"; };
  }

  // The pointer on the middle of a cell.
  static std::pair<int, int> CellCentre(int c, int r) {
    return {kX0 + 3 + kGridCellPitch * c, kY0 + 3 + kGridCellPitch * r};
  }

  // The window loop reads the click that activates the grid, then calls the loop.
  KeyCode Run(bool script_done = true) {
    int polls = 0;
    while (rig.events.GetEvent() != KeyEnter && ++polls < 10) {
    }
    const KeyCode result = GridEdit(rig.Devices(), grid, kX0, kY0);
    EXPECT_EQ(rig.host.ScriptDone(), script_done);
    return result;
  }

  // A press on a cell held for a few polls, so that the loop sees it more than once, then released.
  void HoldOn(int c, int r) {
    const auto [x, y] = CellCentre(c, r);
    rig.host.MoveMouse(x, y);
    rig.host.PressButton(MouseButton::kLeft);
    rig.host.Idle(3);
    rig.host.ReleaseButton(MouseButton::kLeft);
  }

  PaintRig<> rig;
  GridEditInstance grid;
  std::string log;
  std::vector<PaintPoint> cells;
};

struct CellCase {
  int32_t dx, dy;  // the pointer relative to (x0, y0)
  bool found;
  int32_t column, row;
};

void PrintTo(const CellCase& c, std::ostream* out) {
  *out << "at " << c.dx << "," << c.dy;
}

class GridCells : public GridEditTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(GridCells, MapPositionsToCellsAndRejectTheOnesOutsideTheGrid) {
  const CellCase& c = GetParam();
  const auto cell = GridCell(grid, kX0, kY0, {kX0 + c.dx, kY0 + c.dy});
  ASSERT_EQ(cell.has_value(), c.found);
  if (c.found) {
    EXPECT_EQ(*cell, (PaintPoint{c.column, c.row}));
  }
}

INSTANTIATE_TEST_SUITE_P(Magnify, GridCells,
                         ::testing::Values(CellCase{1, 1, true, 0, 0}, CellCase{4, 4, true, 0, 0},
                                           // The lowest pixel row of a cell belongs to that cell.
                                           CellCase{5, 5, true, 1, 0}, CellCase{5, 6, true, 1, 1},
                                           CellCase{249, 150, true, 49, 29},
                                           // Inside the window's grid area, past the last cell.
                                           CellCase{250, 20, false, 0, 0},
                                           CellCase{251, 20, false, 0, 0},
                                           CellCase{20, 151, false, 0, 0},
                                           CellCase{-1, 20, false, 0, 0},
                                           CellCase{20, -3, false, 0, 0}),
                         test::PrintedName());

TEST_F(GridEditTest, AHeldButtonPaintsAlongItsPathAndRedrawsAfterAllButTheFirst) {
  auto [x, y] = CellCentre(3, 4);
  rig.host.MoveMouse(x, y);
  rig.host.PressButton(MouseButton::kLeft);
  std::tie(x, y) = CellCentre(4, 4);
  rig.host.MoveMouse(x, y);
  std::tie(x, y) = CellCentre(5, 6);
  rig.host.MoveMouse(x, y);
  rig.host.ReleaseButton(MouseButton::kLeft);
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(Run(), KeyEsc);
  EXPECT_EQ(log, "entry;3,4;4,4;redraw;5,6;redraw;");
}

// After a click of any length the grid keeps the keyboard: the arrows and Space paint until
// Esc.
TEST_F(GridEditTest, AfterAClickOfAnyLengthTheKeysPaint) {
  for (const int ticks : {0, 1, 2, 5, 12}) {
    log.clear();
    const auto [x, y] = CellCentre(10, 10);
    rig.host.MoveMouse(x, y);
    rig.host.HoldButton(MouseButton::kLeft, ticks);
    rig.host.Idle(50);
    rig.host.KeyNamed("Right");
    rig.host.KeyNamed("Space");
    rig.host.KeyNamed("Esc");
    EXPECT_EQ(Run(), KeyEsc) << ticks;
    // The click paints its cell (again at every event of a held press); Space the next one.
    EXPECT_EQ(log.substr(0, 12), "entry;10,10;") << ticks;
    EXPECT_EQ(log.substr(log.size() - 13), "11,10;redraw;") << ticks;
  }
}

// Any other key ends the loop and is handed on to the window; a click outside ends it too and
// is handed on, while Esc ends it alone.
TEST_F(GridEditTest, KeysAndClicksThatEndTheLoopAreHandedOn) {
  struct Case {
    const char* name;
    std::function<void(HeadlessHost&)> end;
    KeyCode returned;
    KeyCode handed_on;
  };
  const Case cases[] = {
      {"F2", [](HeadlessHost& h) { h.KeyNamed("F2"); }, KeyF2, KeyF2},
      {"Alt-X", [](HeadlessHost& h) { h.KeyNamed("Alt-X"); }, KeyAltX, KeyAltX},
      {"a click outside", [](HeadlessHost& h) { h.ClickAt(kX0 + 255, kY0 + 20); }, KeyEnter,
       KeyEnter},
      {"Esc", [](HeadlessHost& h) { h.KeyNamed("Esc"); }, KeyEsc, NoKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PaintRig<> fresh;
    const auto [x, y] = CellCentre(3, 3);
    fresh.host.MoveMouse(x, y);
    fresh.host.Click(MouseButton::kLeft);
    c.end(fresh.host);
    fresh.host.Idle(30);
    while (fresh.events.GetEvent() != KeyEnter) {
    }
    EXPECT_EQ(GridEdit(fresh.Devices(), grid, kX0, kY0), c.returned) << c.name;
    EXPECT_EQ(fresh.events.GetEvent(), c.handed_on) << c.name;
  }
}

TEST_F(GridEditTest, TheLastColumnOfTheWindowsGridAreaPaintsNothing) {
  rig.host.MoveMouse(kX0 + 250, kY0 + 20);
  rig.host.Click(MouseButton::kLeft);
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(Run(), KeyEsc);
  EXPECT_EQ(log, "entry;");
}

TEST_F(GridEditTest, ArrowsMoveOneCellAndSpaceAdvancesAfterTheSameArrowAroundIt) {
  HoldOn(0, 0);
  for (const char* key : {"Right", "Space", "Right", "Space", "Space", "Esc"}) {
    rig.host.KeyNamed(key);
  }
  EXPECT_EQ(Run(), KeyEsc);
  // The held button paints cell 0 at every poll; then three cells in a row from the keys.
  while (!cells.empty() && cells.front() == PaintPoint{0, 0}) cells.erase(cells.begin());
  EXPECT_EQ(cells, (std::vector<PaintPoint>{{1, 0}, {2, 0}, {3, 0}}));
  // The last Space moved on to cell 4.
  EXPECT_EQ(rig.mouse.MouseX(), CellCentre(4, 0).first);
  EXPECT_EQ(rig.mouse.MouseY(), CellCentre(4, 0).second);
}

struct MoveCase {
  const char* key;
  std::pair<int, int> from;  // the pointer, relative to (x0, y0)
  std::pair<int, int> to;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
  *out << c.key << " from " << c.from.first << "," << c.from.second;
}

class GridMoves : public GridEditTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(GridMoves, StopAtTheirLimits) {
  const MoveCase& c = GetParam();
  rig.host.MoveMouse(kX0 + c.from.first, kY0 + c.from.second);
  rig.host.PressButton(MouseButton::kLeft);
  rig.host.Idle(2);
  rig.host.ReleaseButton(MouseButton::kLeft);
  rig.host.KeyNamed(c.key);
  rig.host.KeyNamed("Esc");
  EXPECT_EQ(Run(), KeyEsc);
  EXPECT_EQ(rig.mouse.MouseX(), kX0 + c.to.first);
  EXPECT_EQ(rig.mouse.MouseY(), kY0 + c.to.second);
}

INSTANTIATE_TEST_SUITE_P(
    Magnify, GridMoves,
    ::testing::Values(MoveCase{"Left", {11, 50}, {6, 50}}, MoveCase{"Left", {5, 50}, {5, 50}},
                      MoveCase{"Right", {246, 50}, {251, 50}},
                      MoveCase{"Right", {247, 50}, {247, 50}}, MoveCase{"Up", {50, 6}, {50, 1}},
                      MoveCase{"Up", {50, 5}, {50, 5}}, MoveCase{"Down", {50, 143}, {50, 148}},
                      MoveCase{"Down", {50, 144}, {50, 144}}),
    test::PrintedName());

TEST_F(GridEditTest, ControlAIsReturnedSoItCanCloseEveryWindow) {
  HoldOn(2, 2);
  rig.host.KeyNamed("Ctrl-A");
  EXPECT_EQ(Run(), 1);
}

TEST_F(GridEditTest, AClickOutsideTheGridEndsTheLoopWithoutPainting) {
  HoldOn(2, 2);
  rig.host.MoveMouse(20, 20);
  rig.host.Click(MouseButton::kLeft);
  // The click that found the pointer outside is used up; its release is still to come.
  EXPECT_EQ(Run(false), KeyEnter);
  for (const PaintPoint& cell : cells) EXPECT_EQ(cell, (PaintPoint{2, 2}));
}

}  // namespace
}  // namespace px
