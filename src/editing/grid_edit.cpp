#include "editing/grid_edit.h"

#include "toolkit/records.h"

namespace px {
namespace {

constexpr KeyCode kSpace = 32;

// Division rounding down, so that a position left of or above the grid never maps to cell 0.
int32_t FloorDiv(int32_t value, int32_t divisor) {
  const int32_t quotient = value / divisor;
  // Integer division truncates toward zero, so -3 / 5 gives 0 with remainder -3 and is lowered to
  // -1; -5 / 5 is exact and stays -1.
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The event that ended the loop goes on to the window, as if it had come there: a new click
// outside the grid, or a key. Esc and a right click end the loop alone, and Ctrl-A gives the
// result that closes the window; any other key (Alt-X, F1, F2, F11 ...) the window handles.
void HandOn(Events& events, KeyCode event) {
  const bool hand_on =
      event == KeyEnter ? events.UntakenPress() : event != KeyEsc && event > kResultQuit;
  if (hand_on) events.PassOn();
}

}  // namespace

std::optional<PaintPoint> GridCell(const GridEditInstance& grid, int32_t x0, int32_t y0,
                                   PaintPoint at) {
  const int32_t column = FloorDiv(at.x - x0, kGridCellPitch);
  const int32_t row = FloorDiv(at.y - y0 - grid.row_shift, kGridCellPitch);
  if (column < 0 || column >= grid.columns || row < 0 || row >= grid.rows) return std::nullopt;
  return PaintPoint{column, row};
}

bool InsideGrid(const GridEditInstance& grid, int32_t x0, int32_t y0, PaintPoint at) {
  // Both edges are excluded. The inside may be wider than the columns: with 50 columns and
  // inside_width 252, a pointer at x0 + 251 keeps the loop running although GridCell finds no cell
  // there.
  return x0 < at.x && at.x < x0 + grid.inside_width && y0 < at.y && at.y < y0 + grid.inside_height;
}

KeyCode GridEdit(PaintDevices devices, const GridEditInstance& grid, int32_t x0, int32_t y0) {
  Mouse& mouse = devices.mouse;
  const auto act = [&](PaintPoint at) {
    if (const auto cell = GridCell(grid, x0, y0, at)) grid.cell_action(cell->x, cell->y);
  };
  const auto move_pointer = [&](PaintPoint to) {
    mouse.MouseSetPos(static_cast<uint16_t>(to.x), static_cast<uint16_t>(to.y));
  };

  PaintPoint step{0, 0};
  KeyCode repeat_key = KeyEnter;
  KeyCode last_key = NoKey;

  Events& events = devices.events;
  const uint32_t started = events.PressMark();
  PaintPoint at = PointerPosition(mouse);
  if (grid.on_entry) grid.on_entry();
  mouse.MouseHide();
  act(at);
  mouse.MouseShow();
  // The grid keeps the keyboard after the click that started it, however short: the loop waits
  // for the next event instead of ending when the button is up. The pointer shows meanwhile.
  mouse.MouseShow();
  KeyCode event = events.WaitEvent();
  at = PointerPosition(mouse);
  while (InsideGrid(grid, x0, y0, at)) {
    switch (event) {
      case KeyEnter:
        // A new press in the grid is the grid's, also if it is then dragged out of it, and
        // starts a new stroke as the press that started the loop did.
        if (events.TakeClick(started) && events.LeftPress() != 0 && grid.on_entry) {
          grid.on_entry();
        }
        [[fallthrough]];
      case kSpace: {
        const PaintPoint pointer = PointerPosition(mouse);
        mouse.MouseHide();
        act(pointer);
        if (grid.after_action) grid.after_action();
        mouse.MouseShow();
        if (event == kSpace) {
          const PaintPoint next{pointer.x + step.x, pointer.y + step.y};
          if (next != pointer && InsideGrid(grid, x0, y0, next)) move_pointer(next);
          repeat_key = last_key;
        }
        break;
      }
      case KeyLeft:
        step = repeat_key == KeyLeft ? PaintPoint{-kGridCellPitch, 0} : PaintPoint{0, 0};
        if (x0 + kGridCellPitch < at.x) move_pointer({at.x - kGridCellPitch, at.y});
        break;
      case KeyRight:
        step = repeat_key == KeyRight ? PaintPoint{kGridCellPitch, 0} : PaintPoint{0, 0};
        if (at.x < x0 + grid.right_limit) move_pointer({at.x + kGridCellPitch, at.y});
        break;
      case KeyUp:
        step = repeat_key == KeyUp ? PaintPoint{0, -kGridCellPitch} : PaintPoint{0, 0};
        if (y0 + kGridCellPitch < at.y) move_pointer({at.x, at.y - kGridCellPitch});
        break;
      case KeyDown:
        step = repeat_key == KeyDown ? PaintPoint{0, kGridCellPitch} : PaintPoint{0, 0};
        if (at.y < y0 + grid.down_limit) move_pointer({at.x, at.y + kGridCellPitch});
        break;
      default:
        HandOn(events, event);
        return event;
    }
    mouse.MouseShow();
    if (event != kSpace) last_key = event;
    event = events.WaitEvent();
    at = PointerPosition(mouse);
  }
  HandOn(events, event);
  return event;
}

}  // namespace px
