#include "screen/timer.h"

namespace px {

uint32_t Timer::GetTicks() {
  return m_host.GetTicks();
}

void Timer::WaitTicks(uint32_t n) {
  uint32_t last = m_host.GetTicks();
  uint32_t passed = 0;
  while (passed < n) {
    m_host.WaitTickChange(last);
    const uint32_t now = m_host.GetTicks();
    if (now == last) continue;
    uint32_t step = now - last;
    if (now < last) {
      // A count that went down started again from 0 at midnight: the ticks up to the end of the
      // day, then the new day's. A last count beyond the day's end counts as one tick.
      step = last < kTicksPerDay ? (kTicksPerDay - last) + now : 1;
    }
    passed = step >= n - passed ? n : passed + step;
    last = now;
  }
}

}  // namespace px
