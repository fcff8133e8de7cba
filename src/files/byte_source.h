#pragma once
// Where the readers take their bytes from: an open file or a block of memory. The readers see
// only this interface, so a test or a fuzz target hands them memory and no disk is touched, while
// a file is still read block by block (the scaled BMP read seeks to the rows it samples).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace px {

class ByteSource {
 public:
  virtual ~ByteSource() = default;

  // Reads up to n bytes from the current position; fewer than n at the end is not an error.
  virtual std::size_t Read(void* buffer, std::size_t n) = 0;
  // The total size in bytes, or -1 after recording a fault.
  virtual int64_t Size() = 0;
  // Moves to a byte position from the start (past the end is allowed: reads there give nothing);
  // a negative position is recorded as a fault.
  virtual void Seek(int64_t position) = 0;
  // The fault recorded so far, as a file-services number (0 while all went well).
  virtual uint16_t Fault() const = 0;
};

// The bytes of a file already in memory. The memory belongs to the caller and must outlive the
// source.
class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

  std::size_t Read(void* buffer, std::size_t n) override {
    if (m_position >= m_bytes.size()) return 0;
    const std::size_t left = m_bytes.size() - m_position;
    const std::size_t count = n < left ? n : left;
    if (count > 0) std::memcpy(buffer, m_bytes.data() + m_position, count);
    m_position += count;
    return count;
  }
  int64_t Size() override { return static_cast<int64_t>(m_bytes.size()); }
  void Seek(int64_t position) override;
  uint16_t Fault() const override { return m_fault; }

 private:
  std::span<const uint8_t> m_bytes;
  std::size_t m_position = 0;
  uint16_t m_fault = 0;
};

}  // namespace px
