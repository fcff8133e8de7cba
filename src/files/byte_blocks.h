#pragma once
// Bounds-checked access to the blocks the file readers and writers move: little-endian fields of
// a header held in memory, and whole-block reads from a byte source into a buffer whose size
// bounds the transfer.

#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_source.h"

namespace px {

// Reads little-endian fields of a block; a field that would run past the end reads as 0 and
// clears Ok().
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

  uint16_t U16(std::size_t offset) { return static_cast<uint16_t>(Field(offset, 2)); }
  uint32_t U32(std::size_t offset) { return Field(offset, 4); }
  int32_t I32(std::size_t offset) { return static_cast<int32_t>(Field(offset, 4)); }
  bool Ok() const { return m_ok; }

 private:
  uint32_t Field(std::size_t offset, std::size_t bytes) {
    if (offset > m_bytes.size() || bytes > m_bytes.size() - offset) {
      m_ok = false;
      return 0;
    }
    uint32_t value = 0;
    for (std::size_t i = bytes; i-- > 0;) value = (value << 8) | m_bytes[offset + i];
    return value;
  }

  std::span<const uint8_t> m_bytes;
  bool m_ok = true;
};

// Writes little-endian fields into a block; a field that would run past the end is dropped and
// clears Ok().
class ByteWriter {
 public:
  explicit ByteWriter(std::span<uint8_t> bytes) : m_bytes(bytes) {}

  void U16(std::size_t offset, uint16_t value) { Field(offset, 2, value); }
  void U32(std::size_t offset, uint32_t value) { Field(offset, 4, value); }
  bool Ok() const { return m_ok; }

 private:
  void Field(std::size_t offset, std::size_t bytes, uint32_t value) {
    if (offset > m_bytes.size() || bytes > m_bytes.size() - offset) {
      m_ok = false;
      return;
    }
    for (std::size_t i = 0; i < bytes; ++i)
      m_bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }

  std::span<uint8_t> m_bytes;
  bool m_ok = true;
};

// One transfer of the whole destination; returns the bytes read (fewer at the end of the file).
inline std::size_t ReadBlock(ByteSource& source, std::span<uint8_t> destination) {
  return source.Read(destination.data(), destination.size());
}

}  // namespace px
