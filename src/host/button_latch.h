#pragma once
// A mouse button as the program samples it. The desktop delivers presses and releases as events,
// and a short click or a touchpad tap can press and release between two samples; the latch keeps
// such a press visible, so no click is lost. The program samples the left and the right button
// one after the other in each poll (the held-left test, then the right-click test), so a press is
// kept for a short time as well as for one sample: both tests see it.

#include <cstdint>

namespace px {

class ButtonLatch {
 public:
  // How long a press stays visible at least, however soon it was released.
  static constexpr uint64_t kMinimumHoldNs = 30'000'000;

  void Press(uint64_t now_ns);
  void Release();
  // True while the button is down, and for a released press until it has been sampled once and
  // kMinimumHoldNs have passed since it began.
  bool Sample(uint64_t now_ns);
  // True while a sample now would report the button held (it is down, or a press is latched):
  // the program is in the middle of a click or a drag.
  bool Active(uint64_t now_ns) const;

 private:
  bool m_down = false;
  bool m_unseen = false;  // a press not reported by any sample yet
  bool m_recent = false;  // a press less than kMinimumHoldNs old
  uint64_t m_pressed_at = 0;
};

}  // namespace px
