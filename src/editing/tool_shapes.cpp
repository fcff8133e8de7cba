#include "editing/tool_shapes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "screen/cursor_shapes.h"
#include "screen/flood_fill.h"
#include "screen/primitives.h"
#include "screen/shapes.h"

namespace px {
namespace {

// The screen operations take 16-bit coordinates. Tool points lie on the screen and their offsets
// reach at most a few hundred pixels past it, but a saturating cast keeps any value from
// wrapping round to the other side.
int16_t SaturatedCoord(int32_t value) {
  return static_cast<int16_t>(std::clamp<int32_t>(value, INT16_MIN, INT16_MAX));
}

// The side of the "Lastic" square, and the length of the brush stamps.
constexpr int32_t kLasticSide = 10;
constexpr int32_t kBrushLength = 6;

}  // namespace

ToolKind KindOf(Tool tool) {
  switch (tool) {
    case Tool::kLine:
    case Tool::kEline:
    case Tool::kBox:
    case Tool::kBar:
    case Tool::kCircle:
    case Tool::kArc:
      return ToolKind::kRubberBand;
    case Tool::kFigure:
      return ToolKind::kPolyline;
    case Tool::kDraw:
    case Tool::kPaint:
    case Tool::kLastic:
    case Tool::kHBrush:
    case Tool::kVBrush:
      break;
  }
  return ToolKind::kStamp;
}

bool WaitsBeforeStart(Tool tool) {
  return KindOf(tool) != ToolKind::kRubberBand || tool == Tool::kBar;
}

const CursorShape* ToolCursor(Tool tool) {
  switch (tool) {
    case Tool::kLastic:
      return &EraserCursor;
    case Tool::kHBrush:
      return &HBrushCursor;
    case Tool::kVBrush:
      return &VBrushCursor;
    default:
      return nullptr;
  }
}

std::optional<int32_t> CircleRadius(PaintPoint anchor, PaintPoint to) {
  const int32_t r = std::max(std::abs(to.x - anchor.x), std::abs(to.y - anchor.y));
  if (r > 1) return r;
  return std::nullopt;
}

std::optional<PaintPoint> ArcHalfAxes(PaintPoint anchor, PaintPoint to) {
  const PaintPoint axes{std::abs(to.x - anchor.x), std::abs(to.y - anchor.y)};
  if (axes.x > 1 && axes.y > 1) return axes;
  return std::nullopt;
}

void DrawStamp(Vga& vga, Tool tool, PaintPoint at, uint8_t fore_colour, uint8_t back_colour) {
  const int16_t x = SaturatedCoord(at.x);
  const int16_t y = SaturatedCoord(at.y);
  switch (tool) {
    case Tool::kDraw:
      PutPixel(vga, x, y, fore_colour);
      break;
    case Tool::kPaint:
      FloodFill(vga, x, y, back_colour, fore_colour);
      break;
    case Tool::kLastic:
      // The square's outline is clipped pixel by pixel and its inside by Bar, so the part past
      // the right or bottom edge is dropped rather than wrapped into the next row.
      FilledFrame(vga, x, y, SaturatedCoord(at.x + kLasticSide - 1),
                  SaturatedCoord(at.y + kLasticSide - 1), fore_colour, fore_colour);
      break;
    case Tool::kHBrush:
      Line(vga, x, y, SaturatedCoord(at.x + kBrushLength - 1), y, fore_colour);
      break;
    case Tool::kVBrush:
      Line(vga, x, y, x, SaturatedCoord(at.y + kBrushLength - 1), fore_colour);
      break;
    default:
      break;
  }
}

void DrawRubberShape(Vga& vga, Tool tool, PaintPoint anchor, PaintPoint to, uint8_t fore_colour,
                     uint8_t back_colour) {
  const int16_t ax = SaturatedCoord(anchor.x);
  const int16_t ay = SaturatedCoord(anchor.y);
  const int16_t x = SaturatedCoord(to.x);
  const int16_t y = SaturatedCoord(to.y);
  switch (tool) {
    case Tool::kLine:
    case Tool::kEline:
      Line(vga, ax, ay, x, y, fore_colour);
      break;
    case Tool::kBox:
      Frame(vga, ax, ay, x, y, fore_colour);
      break;
    case Tool::kBar:
      FilledFrame(vga, ax, ay, x, y, fore_colour, back_colour);
      break;
    case Tool::kCircle:
      if (const auto r = CircleRadius(anchor, to))
        Circle(vga, ax, ay, SaturatedCoord(*r), fore_colour);
      break;
    case Tool::kArc:
      if (const auto axes = ArcHalfAxes(anchor, to)) {
        Ellipse(vga, ax, ay, SaturatedCoord(axes->x), SaturatedCoord(axes->y), fore_colour);
      }
      break;
    default:
      break;
  }
}

}  // namespace px
