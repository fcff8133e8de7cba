#include "host/button_latch.h"

namespace px {

void ButtonLatch::Press(uint64_t now_ns) {
  m_down = true;
  m_unseen = true;
  m_recent = true;
  m_pressed_at = now_ns;
}

void ButtonLatch::Release() {
  m_down = false;
}

bool ButtonLatch::Sample(uint64_t now_ns) {
  if (m_recent && now_ns - m_pressed_at >= kMinimumHoldNs) m_recent = false;
  const bool held = m_down || m_unseen || m_recent;
  m_unseen = false;
  return held;
}

bool ButtonLatch::Active(uint64_t now_ns) const {
  return m_down || m_unseen || (m_recent && now_ns - m_pressed_at < kMinimumHoldNs);
}

}  // namespace px
