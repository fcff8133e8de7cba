#pragma once
// The font table's counterpart of the refused-load check: a refused LoadFont leaves every slot
// and the caller's buffer exactly as they were. Shared by the tests and the fuzz target.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fonts/fonts.h"

namespace px::test {

struct FontTableState {
  struct Slot {
    uint8_t width = 0;
    uint8_t height = 0;
    const uint8_t* data = nullptr;
    std::size_t size = 0;
    bool operator==(const Slot&) const = default;
  };
  uint8_t count = 0;
  std::array<Slot, kFontSlots> slots{};
  std::vector<uint8_t> buffer;
};

inline FontTableState StateOf(const Fonts& fonts, std::span<const uint8_t> buffer) {
  FontTableState state;
  state.count = fonts.FontCount();
  for (uint8_t font = 1; font <= kFontSlots; ++font) {
    const std::span<const uint8_t> data = fonts.FontData(font);
    state.slots[font - 1] = {fonts.FontWidth(font), fonts.FontHeight(font), data.data(),
                             data.size()};
  }
  state.buffer.assign(buffer.begin(), buffer.end());
  return state;
}

// Empty when table and buffer are as `before`; else what changed. Compares in place, without a
// copy of the buffer (the fuzz target checks every input this way).
inline std::string ChangesSince(const FontTableState& before, const Fonts& fonts,
                                std::span<const uint8_t> buffer) {
  std::string changes;
  if (fonts.FontCount() != before.count) {
    changes += "count " + std::to_string(before.count) + " became " +
               std::to_string(fonts.FontCount()) + "; ";
  }
  for (uint8_t font = 1; font <= kFontSlots; ++font) {
    const std::span<const uint8_t> data = fonts.FontData(font);
    const FontTableState::Slot now{fonts.FontWidth(font), fonts.FontHeight(font), data.data(),
                                   data.size()};
    if (!(now == before.slots[font - 1])) changes += "slot " + std::to_string(font) + "; ";
  }
  if (!std::equal(buffer.begin(), buffer.end(), before.buffer.begin(), before.buffer.end())) {
    changes += "buffer; ";
  }
  return changes;
}

}  // namespace px::test
