#include "editing/drawing_tools.h"

#include <optional>

#include "editing/frame_pacer.h"
#include "editing/held_pointer.h"
#include "editing/polyline.h"
#include "screen/cursor_shapes.h"
#include "screen/key_codes.h"
#include "screen/primitives.h"

namespace px {
namespace {

constexpr uint32_t kStartWait = 5;

struct Segment {
  PaintPoint from;
  PaintPoint to;
  friend bool operator==(const Segment&, const Segment&) = default;
};

}  // namespace

uint16_t DrawingTools::RunTool(Tool tool, const ToolWindow& window) {
  window.restore_background();
  StoreScreen();
  const CursorShape* cursor = ToolCursor(tool);
  if (cursor != nullptr) m_dev.mouse.MouseSetCursor(*cursor);
  m_dev.mouse.MouseShow();
  // The press that chose the tool is not its first press, however long it is held.
  const uint32_t started = m_dev.events.PressMark();
  if (WaitsBeforeStart(tool)) m_dev.timer.WaitTicks(kStartWait);
  switch (KindOf(tool)) {
    case ToolKind::kStamp:
      RunStamps(tool, started);
      break;
    case ToolKind::kRubberBand:
      RunRubberBand(tool, started);
      break;
    case ToolKind::kPolyline:
      RunPolyline(started);
      break;
  }
  if (cursor != nullptr) m_dev.mouse.MouseSetCursor(ArrowCursor);
  window.open_window();
  return KeyEsc;
}

void DrawingTools::RunStamps(Tool tool, uint32_t started) {
  for (KeyCode event = m_dev.events.GetEvent(); event != KeyEsc; event = m_dev.events.GetEvent()) {
    if (!m_dev.events.ClickAfter(started)) continue;
    const PaintPoint at = PointerPosition(m_dev.mouse);
    m_dev.mouse.MouseHide();
    DrawStamp(m_dev.vga, tool, at, m_colours.ForeColour, m_colours.BackColour);
    m_dev.mouse.MouseShow();
  }
}

void DrawingTools::RunRubberBand(Tool tool, uint32_t started) {
  // "Eline" leaves every line it draws (a fan); the others erase the last shape by showing the
  // snapshot before drawing the new one.
  const bool erase = tool != Tool::kEline;
  const auto redraw = [&](PaintPoint anchor, PaintPoint to) {
    m_dev.mouse.MouseHide();
    if (erase) ShowMainPicture();
    DrawRubberShape(m_dev.vga, tool, anchor, to, m_colours.ForeColour, m_colours.BackColour);
    m_dev.mouse.MouseShow();
  };
  for (KeyCode event = m_dev.events.GetEvent(); event != KeyEsc; event = m_dev.events.GetEvent()) {
    if (!m_dev.events.ClickAfter(started)) continue;
    StoreScreen();
    const PaintPoint anchor = PointerPosition(m_dev.mouse);
    // The shape is a function of the pointer alone while the button is held, so a poll that
    // finds the pointer where the shape was drawn has nothing new to show. The fan keeps every
    // sampled line, so only the erasing tools wait for the next frame.
    FollowHeldPointer(m_dev, erase, std::nullopt, [&](PaintPoint to) { redraw(anchor, to); });
  }
}

void DrawingTools::RunPolyline(uint32_t started) {
  PolylineAnchor figure;
  // The rubber line on the screen, if any (an optional trips GCC's uninitialised-use warning).
  bool rubber_shown = false;
  Segment drawn;
  FramePacer pacer(m_dev.vga.GetHost());
  for (KeyCode event = m_dev.events.GetEvent(); event != KeyEsc; event = m_dev.events.GetEvent()) {
    const PaintPoint pointer = PointerPosition(m_dev.mouse);
    if (m_dev.events.ClickAfter(started) && figure.Press(pointer)) {
      // The screen shows the segment just fixed; it becomes the snapshot.
      StoreScreen();
      rubber_shown = false;
    }
    // Before the first point the screen shows the snapshot unchanged.
    if (!figure.Started()) continue;
    const Segment rubber{figure.Anchor(), pointer};
    if ((rubber_shown && drawn == rubber) || !pacer.Due()) continue;
    m_dev.mouse.MouseHide();
    ShowMainPicture();
    Line(m_dev.vga, static_cast<int16_t>(rubber.from.x), static_cast<int16_t>(rubber.from.y),
         static_cast<int16_t>(rubber.to.x), static_cast<int16_t>(rubber.to.y),
         m_colours.ForeColour);
    m_dev.mouse.MouseShow();
    figure.RubberDrawn(pointer);
    drawn = rubber;
    rubber_shown = true;
    pacer.Drawn();
  }
  // The rubber line goes; the fixed segments stay.
  m_dev.mouse.MouseHide();
  ShowMainPicture();
  m_dev.mouse.MouseShow();
}

void DrawingTools::StoreScreen() {
  m_dev.mouse.MouseHide();
  m_store_screen();
  m_dev.mouse.MouseShow();
}

void DrawingTools::ShowMainPicture() {
  PutImage(m_dev.vga, 0, 0, m_main);
}

}  // namespace px
