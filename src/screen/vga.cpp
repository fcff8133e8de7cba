#include "screen/vga.h"

namespace px {

// The sine table is not built here: the shapes and the block turns that read it build it at
// their first use, so a program that never draws one (a conversion) does not pay for it.
Vga::Vga(Host* host) : m_host(host) {
  if (m_host != nullptr) m_host->AttachScreen(m_memory, m_dac);
}

Vga::~Vga() {
  if (m_host != nullptr) m_host->DetachScreen(m_memory);
}

}  // namespace px
