#include "fonts/fonts.h"

#include <algorithm>
#include <ostream>

#include "files/file_services.h"

namespace px {

namespace {

// The font layer's own codes, and its own name for a missing file; the other failed opens read
// as OpenErrorText says.
constexpr CodeText<FontCode> kFontTexts[] = {
    {FontCode::kFontNotFound, "Font not found"},
    {FontCode::kFontTableFull, "Font table is full"},
};

}  // namespace

std::string_view FontErrorText(FontCode code) {
  return LayerErrorText(kFontTexts, code);
}

std::ostream& operator<<(std::ostream& out, FontCode code) {
  return out << static_cast<unsigned>(code);
}

void Fonts::FontInit() {
  m_slots = {};
  m_count = 0;
  m_code = FontCode::kOk;
}

uint8_t Fonts::LoadFont(const std::string& name, std::span<uint8_t> buffer) {
  // The full-table test comes first, so even a reload into a buffer that has a slot fails then.
  if (m_count == kFontSlots) {
    m_code = FontCode::kFontTableFull;
    return 0;
  }
  File file;
  m_code = FileCode<FontCode>(file.OpenRead(name));
  if (m_code != FontCode::kOk) return 0;
  PendingFont pending;
  ReadFont(file, buffer, pending);
  m_code = FileCode<FontCode>(file.Close());
  if (m_code != FontCode::kOk) return 0;
  return Register(pending, buffer);
}

uint8_t Fonts::LoadFont(ByteSource& source, std::span<uint8_t> buffer) {
  if (m_count == kFontSlots) {
    m_code = FontCode::kFontTableFull;
    return 0;
  }
  PendingFont pending;
  ReadFont(source, buffer, pending);
  m_code = FileCode<FontCode>(source.Fault());
  if (m_code != FontCode::kOk) return 0;
  return Register(pending, buffer);
}

void Fonts::ReadFont(ByteSource& source, std::span<uint8_t> buffer, PendingFont& pending) const {
  // The slot of this buffer if it already holds a font (the highest-numbered one), else a new
  // one. Unused slots have no buffer, so only the used ones are compared.
  for (int i = m_count - 1; i >= 0 && buffer.data() != nullptr; --i) {
    if (m_slots[i].data.data() == buffer.data()) {
      pending.slot = i;
      break;
    }
  }

  // A header cut short keeps the slot's previous values for the bytes that are missing, just as
  // a short glyph area keeps the buffer's old contents.
  pending.width = pending.slot >= 0 ? m_slots[pending.slot].width : 0;
  pending.height = pending.slot >= 0 ? m_slots[pending.slot].height : 0;
  std::array<uint8_t, kFontHeaderBytes> header{};
  const std::size_t header_read = source.Read(header.data(), header.size());
  if (header_read >= 1) pending.width = header[0];
  if (header_read >= 2) pending.height = header[1];

  // The glyph data is read into a staging area first, so that a read fault leaves the caller's
  // buffer as it was. Never more than the buffer holds is taken, whatever the header's form asks.
  pending.data_read = 0;
  if (header_read == header.size()) {
    pending.data_read =
        source.Read(pending.staging.data(),
                    std::min(FontGlyphBytes(pending.width, pending.height), buffer.size()));
  }
}

uint8_t Fonts::Register(const PendingFont& pending, std::span<uint8_t> buffer) {
  std::copy_n(pending.staging.begin(), pending.data_read, buffer.begin());
  const int slot = pending.slot >= 0 ? pending.slot : m_count++;
  m_slots[slot] = Slot{pending.width, pending.height, buffer};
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
