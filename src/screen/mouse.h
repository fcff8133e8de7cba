#pragma once
// The program's view of the mouse driver: reset, show and hide with the driver's counting rule,
// the position in screen pixels, the pointer shape, and the two button tests that GetEvent turns
// into Enter and Esc. The host reports raw driver state; the rules live here.

#include <cstdint>

#include "host/host.h"

namespace px {

class Mouse {
 public:
  explicit Mouse(Host& host) : m_host(host) {}
  Mouse(const Mouse&) = delete;
  Mouse& operator=(const Mouse&) = delete;

  // Sets both right-click latch flags to 1: no click pending, button seen up.
  void MouseInit();
  // Resets the driver. Returns true when no mouse driver is present.
  bool MouseReset();
  // The driver's counting rule: the pointer is visible only when every hide has been matched by
  // a show; a show while it is visible has no effect.
  void MouseShow();
  void MouseHide();
  // Position in screen pixels: x 0..319 (the driver's 640-unit scale halved), y 0..199. Reading
  // it leaves a short click the host keeps to the two button tests below.
  uint16_t MouseX();
  uint16_t MouseY();
  void MouseSetPos(uint16_t x, uint16_t y);
  void MouseSetCursor(const CursorShape& shape);
  // True when the left button alone is pressed.
  bool MouseLeftDown();
  // Samples the right button; true once for each completed press and release.
  bool MouseRightClicked();

  bool PointerVisible() const { return m_show_count == 0; }

 private:
  void ApplyVisibility(bool was_visible);

  Host& m_host;
  // The driver's internal cursor flag: 0 visible, below 0 hidden. A reset leaves it at -1.
  int32_t m_show_count = -1;
  uint8_t m_right_up = 1;
  uint8_t m_click_taken = 1;
};

}  // namespace px
