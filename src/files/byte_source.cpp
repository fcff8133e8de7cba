/*
 * Moves the read position of a block held in memory.
 */
#include "files/byte_source.h"

#include "files/file_services.h"

namespace px {

void MemorySource::Seek(int64_t position) {
  if (position < 0) {
    m_fault = kErrorReadFault;
    return;
  }
  // Compared as 64 bits before narrowing; in a 100-byte block, 500 becomes 100.
  m_position = static_cast<uint64_t>(position) < m_bytes.size() ? static_cast<std::size_t>(position)
                                                                : m_bytes.size();
}

}  // namespace px
