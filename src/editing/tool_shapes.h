#pragma once
// The twelve drawing tools of the Editor window and what each draws for one event: the stamps
// drawn at the pointer, and the rubber-band shapes drawn from the anchor to the pointer. Points are
// 32-bit and every shape is clipped by the screen operations, so nothing near an edge reaches
// the next row or past the screen.

#include <cstdint>
#include <optional>

#include "editing/paint_devices.h"
#include "host/host.h"
#include "screen/vga.h"

namespace px {

enum class Tool : uint8_t {
  kDraw,
  kLine,
  kEline,
  kBox,
  kBar,
  kCircle,
  kArc,
  kPaint,
  kFigure,
  kLastic,
  kHBrush,
  kVBrush,
};

enum class ToolKind : uint8_t {
  kStamp,       // draws once at the pointer on every left-button event
  kRubberBand,  // a press fixes an anchor; the shape follows the pointer while the button is held
  kPolyline,    // "Figure": every press fixes a point, a rubber line follows from the last one
};

ToolKind KindOf(Tool tool);
// The tools that wait 5 ticks before reading events, so that the click on the tool's button is
// not taken as the first stroke. The others start at once: a button still held counts as their
// first press.
bool WaitsBeforeStart(Tool tool);
// The pointer shape a tool shows while it runs, or nullptr when it keeps the arrow.
const CursorShape* ToolCursor(Tool tool);

// The radius "Circle" draws for a drag from the anchor to `to`: the larger of the two distances,
// when it is above 1.
std::optional<int32_t> CircleRadius(PaintPoint anchor, PaintPoint to);
// The half-axes "Arc" draws: both distances, when both are above 1.
std::optional<PaintPoint> ArcHalfAxes(PaintPoint anchor, PaintPoint to);

// Draws the stamp of a stamp tool (Draw, Paint, Lastic, HBrush, VBrush) at `at`.
void DrawStamp(Vga& vga, Tool tool, PaintPoint at, uint8_t fore_colour, uint8_t back_colour);
// Draws the shape of a rubber-band tool (Line, Eline, Box, Bar, Circle, Arc) for a drag from
// `anchor` to `to`, without erasing anything first.
void DrawRubberShape(Vga& vga, Tool tool, PaintPoint anchor, PaintPoint to, uint8_t fore_colour,
                     uint8_t back_colour);

}  // namespace px
