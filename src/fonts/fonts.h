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
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace px {

class ByteSource;

inline constexpr uint8_t kFontSlots = 10;
inline constexpr std::size_t kFontHeaderBytes = 2;
inline constexpr std::size_t kSmallFontDataBytes = 2048;
inline constexpr std::size_t kLargeFontDataBytes = 8192;

// The font table's result code, a type of its own: its 2 reads "Font not found" and its 50 is
// the full table, unlike the file layers' codes of the same numbers.
enum class FontCode : uint16_t {
  kOk = 0,
  // The operating system's numbers of a failed open.
  kFontNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidAccess = 12,
  // The file could not be read after it was opened.
  kReadFault = 30,
  kFontTableFull = 50,
};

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
std::string_view FontErrorText(FontCode code);
std::ostream& operator<<(std::ostream& out, FontCode code);

class Fonts {
 public:
  Fonts() { FontInit(); }

  // Empties all slots and clears FontCode: the table's state at program start.
  void FontInit();

  // Loads the FNT file `name` into `buffer` (the glyph data, without the header) and registers
  // it. A buffer that already holds a font keeps its slot; any other takes the next free one.
  // Returns the font number 1..10, or 0 with FontCode set: the open's error number, 50 when the
  // table is full, or kReadFault when the file could not be read after it was opened. A failed
  // load changes neither the table nor the buffer.
  //
  // At most the header's glyph data size (2048 or 8192 bytes) is read, and never more than the
  // buffer holds; a file that ends early fills only the front of the buffer. The table keeps a
  // view of `buffer`: the caller keeps it alive for as long as the font is used.
  uint8_t LoadFont(const std::string& name, std::span<uint8_t> buffer);
  // The same from a source holding an FNT file, read from its start (tests, fuzz targets).
  uint8_t LoadFont(ByteSource& source, std::span<uint8_t> buffer);

  // FontCode of the last LoadFont; reading it does not reset it.
  FontCode FontError() const { return m_code; }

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

  // A load read but not yet registered, so that a failure found after the reading (a fault, the
  // close) still leaves table and buffer as they were.
  struct PendingFont {
    int slot = -1;
    uint8_t width = 0;
    uint8_t height = 0;
    std::size_t data_read = 0;
    std::array<uint8_t, kLargeFontDataBytes> staging;
  };

  const Slot* SlotOf(uint8_t font) const;
  void ReadFont(ByteSource& source, std::span<uint8_t> buffer, PendingFont& pending) const;
  uint8_t Register(const PendingFont& pending, std::span<uint8_t> buffer);

  std::array<Slot, kFontSlots> m_slots{};
  uint8_t m_count = 0;
  FontCode m_code = FontCode::kOk;
};

}  // namespace px
