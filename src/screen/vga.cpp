#include "screen/vga.h"

#include "screen/shapes.h"

namespace px {

Vga::Vga(Host* host) : m_host(host) {
  // The layer's start-up builds the sine table before anything is drawn.
  SineTable();
  if (m_host != nullptr) m_host->AttachScreen(m_memory, m_dac);
}

Vga::~Vga() {
  if (m_host != nullptr) m_host->DetachScreen(m_memory);
}

}  // namespace px
