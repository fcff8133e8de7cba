#include "screen/vga.h"

namespace px {

Vga::Vga(Host* host) : m_host(host) {
  if (m_host != nullptr) m_host->AttachScreen(m_memory.data(), m_dac.data());
}

}  // namespace px
