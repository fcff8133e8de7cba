#pragma once
// Redraws that follow the pointer at every poll are worth making once per frame the host shows:
// while the host has not looked at the last redraw yet, another would never be seen.

#include <cstdint>

#include "host/host.h"

namespace px {

class FramePacer {
 public:
  explicit FramePacer(Host* host) : m_host(host) {}

  // True when a redraw now would be shown.
  bool Due() const {
    const uint64_t frame = Frame();
    return frame == 0 || frame != m_drawn_in;
  }
  // A redraw was made now.
  void Drawn() { m_drawn_in = Frame(); }

 private:
  uint64_t Frame() const { return m_host != nullptr ? m_host->FrameNumber() : 0; }

  Host* m_host;
  uint64_t m_drawn_in = 0;
};

}  // namespace px
