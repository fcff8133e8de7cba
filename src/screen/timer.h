#pragma once
// The BIOS timer: ticks since midnight, about 18.2 a second, and a wait counted in them.

#include <cstdint>

#include "host/host.h"

namespace px {

class Timer {
 public:
  explicit Timer(Host& host) : m_host(host) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  uint32_t GetTicks();
  // Waits until the tick count has advanced by n. Counting the ticks that pass (rather than
  // waiting for one value) lets the wait end when the count goes back to 0 at midnight.
  void WaitTicks(uint32_t n);

 private:
  Host& m_host;
};

}  // namespace px
