#include "host/button_latch.h"

namespace px {

void ButtonLatch::Press() {
  // A second press with no release between it (one lost while another window had the focus)
  // is the same press.
  if (m_down) return;
  m_down = true;
  if (m_waiting < kMaxWaitingPresses) ++m_waiting;
}

void ButtonLatch::Release() {
  m_down = false;
}

bool ButtonLatch::Sample() {
  if (m_reporting) {
    if (m_owed > 0) {
      --m_owed;
      return true;
    }
    // The button is down for this press only when no later press came.
    if (m_down && m_waiting == 0) return true;
    m_reporting = false;
    m_up_owed = kUpSamplesBetweenPresses - 1;  // this sample is the first up one
    return false;
  }
  if (m_up_owed > 0) {
    --m_up_owed;
    return false;
  }
  if (m_waiting == 0) return false;
  --m_waiting;
  m_reporting = true;
  m_owed = m_samples_per_press - 1;
  return true;
}

bool ButtonLatch::Peek() const {
  if (m_reporting) return m_owed > 0 || (m_down && m_waiting == 0);
  return m_up_owed == 0 && m_waiting > 0;
}

bool ButtonLatch::Active() const {
  return m_down || m_waiting > 0 || m_reporting;
}

}  // namespace px
