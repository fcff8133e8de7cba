#pragma once
// The font table: up to 10 bitmap fonts loaded from FNT files into their callers' buffers.
//
// FNT layout: a width byte (the advance from one character to the next), a height byte (the rows
// drawn per glyph), then the glyph data of the codes 0..255 in code order. A font whose width and
// height are both at most 8 has the small form, 8 bytes a glyph; any other has the large form,
// 32 bytes a glyph (16 little-endian row words).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace px {

inline constexpr uint8_t kFontSlots = 10;
inline constexpr std::size_t kFontHeaderBytes = 2;
inline constexpr std::size_t kSmallFontDataBytes = 2048;
inline constexpr std::size_t kLargeFontDataBytes = 8192;
// FontCode when all 10 slots are used.
inline constexpr uint16_t kFontTableFull = 50;

constexpr bool IsLargeFont(uint8_t width, uint8_t height) {
  return width > 8 || height > 8;
}

// The glyph data's size for a header: 2048 or 8192 bytes.
constexpr std::size_t FontGlyphBytes(uint8_t width, uint8_t height) {
  return IsLargeFont(width, height) ? kLargeFontDataBytes : kSmallFontDataBytes;
}

// The size of a whole FNT file with this header: 2050 or 8194.
constexpr uint16_t FontDataSize(uint8_t width, uint8_t height) {
  return static_cast<uint16_t>(kFontHeaderBytes + FontGlyphBytes(width, height));
}

// "Ok", "Font not found" ... for FontCode values; any unlisted code reads "Error".
std::string_view FontErrorText(uint16_t code);

class Fonts {
 public:
  Fonts() { FontInit(); }

  // Empties all slots and clears FontCode: the table's state at program start.
  void FontInit();

  // Loads the FNT file `name` into `buffer` (the glyph data, without the header) and registers
  // it. A buffer that already holds a font keeps its slot; any other takes the next free one.
  // Returns the font number 1..10, or 0 with FontCode set: the open's error number, 50 when the
  // table is full, or a read fault (kErrorReadFault) when the file could not be read after it
  // was opened. A failed load changes neither the table nor the buffer.
  //
  // At most the header's glyph data size (2048 or 8192 bytes) is read, and never more than the
  // buffer holds; a file that ends early fills only the front of the buffer. The table keeps a
  // view of `buffer`: the caller keeps it alive for as long as the font is used.
  uint8_t LoadFont(const std::string& name, std::span<uint8_t> buffer);

  // FontCode of the last LoadFont; reading it does not reset it.
  uint16_t FontError() const { return m_code; }

  // The font's header bytes; 0 for a number that names no loaded font.
  uint8_t FontWidth(uint8_t font) const;
  uint8_t FontHeight(uint8_t font) const;
  // The font's glyph data (the caller's whole buffer); empty for no loaded font.
  std::span<const uint8_t> FontData(uint8_t font) const;
  // The count of used slots.
  uint8_t FontCount() const { return m_count; }

 private:
  struct Slot {
    uint8_t width = 0;
    uint8_t height = 0;
    std::span<uint8_t> data;
  };

  const Slot* SlotOf(uint8_t font) const;

  std::array<Slot, kFontSlots> m_slots{};
  uint8_t m_count = 0;
  uint16_t m_code = 0;
};

}  // namespace px
