#include "fonts/fonts.h"

#include <algorithm>

#include "files/file_services.h"

namespace px {

std::string_view FontErrorText(uint16_t code) {
  switch (code) {
    case kErrorFileNotFound:
      return "Font not found";
    case kFontTableFull:
      return "Font table is full";
    default:
      return OpenErrorText(code);
  }
}

void Fonts::FontInit() {
  m_slots = {};
  m_count = 0;
  m_code = kErrorNone;
}

uint8_t Fonts::LoadFont(const std::string& name, std::span<uint8_t> buffer) {
  // The full-table test comes first, so even a reload into a buffer that has a slot fails then.
  if (m_count == kFontSlots) {
    m_code = kFontTableFull;
    return 0;
  }
  File file;
  m_code = file.OpenRead(name);
  if (m_code != kErrorNone) return 0;

  // The slot of this buffer if it already holds a font (the highest-numbered one), else a new
  // one. Unused slots have no buffer, so only the used ones are compared.
  int slot = -1;
  for (int i = m_count - 1; i >= 0 && buffer.data() != nullptr; --i) {
    if (m_slots[i].data.data() == buffer.data()) {
      slot = i;
      break;
    }
  }

  // A header cut short keeps the slot's previous values for the bytes that are missing, just as
  // a short glyph area keeps the buffer's old contents.
  uint8_t width = slot >= 0 ? m_slots[slot].width : 0;
  uint8_t height = slot >= 0 ? m_slots[slot].height : 0;
  std::array<uint8_t, kFontHeaderBytes> header{};
  const std::size_t header_read = file.Read(header.data(), header.size());
  if (header_read >= 1) width = header[0];
  if (header_read >= 2) height = header[1];

  // The glyph data is read into a staging area first, so that a read fault leaves the caller's
  // buffer as it was. Never more than the buffer holds is taken, whatever the header's form asks.
  std::array<uint8_t, kLargeFontDataBytes> staging;
  std::size_t data_read = 0;
  if (header_read == header.size()) {
    data_read = file.Read(staging.data(), std::min(FontGlyphBytes(width, height), buffer.size()));
  }
  const uint16_t fault = file.Close();
  if (fault != kErrorNone) {
    m_code = fault;
    return 0;
  }

  std::copy_n(staging.begin(), data_read, buffer.begin());
  if (slot < 0) slot = m_count++;
  m_slots[slot] = Slot{width, height, buffer};
  return static_cast<uint8_t>(slot + 1);
}

const Fonts::Slot* Fonts::SlotOf(uint8_t font) const {
  if (font < 1 || font > m_count) return nullptr;
  return &m_slots[font - 1];
}

uint8_t Fonts::FontWidth(uint8_t font) const {
  const Slot* slot = SlotOf(font);
  return slot != nullptr ? slot->width : 0;
}

uint8_t Fonts::FontHeight(uint8_t font) const {
  const Slot* slot = SlotOf(font);
  return slot != nullptr ? slot->height : 0;
}

std::span<const uint8_t> Fonts::FontData(uint8_t font) const {
  const Slot* slot = SlotOf(font);
  if (slot == nullptr) return {};
  return slot->data;
}

}  // namespace px
