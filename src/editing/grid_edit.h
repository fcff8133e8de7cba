#pragma once
// The grid-editing loop shared by Magnify and the Font editor: cells of 5 x 5 pixels on the
// screen, painted or toggled with the left button, the Enter key or Space, with the cursor keys
// moving the pointer one cell at a time.

#include <cstdint>
#include <functional>
#include <optional>

#include "editing/paint_devices.h"
#include "screen/key_codes.h"

namespace px {

inline constexpr int32_t kGridCellPitch = 5;

// What one use of the loop edits. The limits are pixel offsets from the loop's (x0, y0).
struct GridEditInstance {
  int32_t columns = 0;
  int32_t rows = 0;
  // The pointer is inside the grid when x0 < mx < x0 + inside_width and likewise for y.
  int32_t inside_width = 0;
  int32_t inside_height = 0;
  // A move right is allowed when mx < x0 + right_limit, a move down when my < y0 + down_limit;
  // moves left and up need one cell of room (x0 + 5 < mx, y0 + 5 < my).
  int32_t right_limit = 0;
  int32_t down_limit = 0;
  // Rows are counted from y0 + row_shift. A grid whose first horizontal line lies one pixel
  // below y0 sets 1, so that a pointer on the lowest pixel row of a cell selects that cell and
  // not the one below it.
  int32_t row_shift = 0;
  // Runs on entry, before the first action, and at every later press in the grid (each press
  // is a stroke of its own).
  std::function<void()> on_entry;
  // Paints or toggles the cell; called only for a cell of the grid.
  std::function<void(int32_t column, int32_t row)> cell_action;
  // Runs after every action but the first (redraws what the action changed).
  std::function<void()> after_action;
};

// The cell under the pointer position `at`: column (mx - x0) div 5, row (my - y0 - row_shift)
// div 5, or nothing for a position whose column or row lies outside the grid.
std::optional<PaintPoint> GridCell(const GridEditInstance& grid, int32_t x0, int32_t y0,
                                   PaintPoint at);
bool InsideGrid(const GridEditInstance& grid, int32_t x0, int32_t y0, PaintPoint at);

// Acts on the cell under the pointer, then follows the events while the pointer stays in the
// grid, however short the click that started it was: a held button paints along its path, and
// the arrows, Space and Enter paint from the keyboard. Returns the event that ended the loop:
// Esc (or a right click), a key it does not handle, or the event that found the pointer outside
// the grid. Such a key (but Esc and Ctrl-A, whose result closes the window) and a new click
// outside are handed on to the window (Events::PassOn).
KeyCode GridEdit(PaintDevices devices, const GridEditInstance& grid, int32_t x0, int32_t y0);

}  // namespace px
