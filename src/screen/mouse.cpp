#include "screen/mouse.h"

namespace px {
namespace {

// Button mask bits as the mouse driver reports them.
constexpr uint16_t kLeftAlone = 1;
constexpr uint16_t kRightAlone = 2;

}  // namespace

void Mouse::MouseInit() {
  m_right_up = 1;
  m_click_taken = 1;
}

bool Mouse::MouseReset() {
  // A driver reset hides the pointer and sets its cursor flag to -1, so the first show makes it
  // visible.
  m_show_count = -1;
  m_host.SetPointerVisible(false);
  return !m_host.MouseDriverPresent();
}

void Mouse::MouseShow() {
  const bool was_visible = PointerVisible();
  if (m_show_count < 0) ++m_show_count;
  ApplyVisibility(was_visible);
}

void Mouse::MouseHide() {
  const bool was_visible = PointerVisible();
  // The flag only goes down; a limit far beyond any nesting keeps the counter from overflowing.
  if (m_show_count > INT32_MIN) --m_show_count;
  ApplyVisibility(was_visible);
}

void Mouse::ApplyVisibility(bool was_visible) {
  if (PointerVisible() != was_visible) m_host.SetPointerVisible(PointerVisible());
}

uint16_t Mouse::MouseX() {
  return static_cast<uint16_t>(m_host.PeekMouse().x / 2);
}

uint16_t Mouse::MouseY() {
  return m_host.PeekMouse().y;
}

void Mouse::MouseSetPos(uint16_t x, uint16_t y) {
  m_host.SetMousePosition(static_cast<uint16_t>(2 * x), y);
}

void Mouse::MouseSetCursor(const CursorShape& shape) {
  m_host.SetPointerShape(shape);
}

bool Mouse::MouseLeftDown() {
  return m_host.ReadMouse().buttons == kLeftAlone;
}

bool Mouse::MouseRightClicked() {
  // Sampling step: a press is the right button alone; anything else (released, or pressed with
  // the left one) ends a press that was seen and leaves a click pending.
  if (m_host.ReadMouse().buttons == kRightAlone) {
    if (m_right_up == 1) m_right_up = 0;
  } else if (m_right_up == 0) {
    m_right_up = 1;
    m_click_taken = 0;
  }
  // Report step: a pending click is reported once.
  const uint8_t taken = m_click_taken;
  if (taken == 0) m_click_taken = 1;
  return taken == 0;
}

}  // namespace px
