#pragma once
// The check every reader's refusal must pass: the caller's palette and picture are exactly as
// they were, width, height and every byte of the buffer (its capacity too). Shared by the tests
// and the fuzz targets, so it uses no GoogleTest.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "files/picture.h"

namespace px::test {

// What a load may change, taken before it.
struct LoadState {
  Palette palette{};
  uint16_t width = 0;
  uint16_t height = 0;
  std::vector<uint8_t> pixels;
};

inline LoadState StateOf(const Palette& palette, const Picture& picture) {
  return {palette, picture.width, picture.height, picture.pixels};
}

// Empty when palette and picture are as `before`; else what changed, for the failure message.
inline std::string ChangesSince(const LoadState& before, const Palette& palette,
                                const Picture& picture) {
  std::string changes;
  if (palette != before.palette) {
    std::size_t i = 0;
    while (palette[i] == before.palette[i]) ++i;
    changes += "palette byte " + std::to_string(i) + "; ";
  }
  if (picture.width != before.width || picture.height != before.height) {
    changes += "size " + std::to_string(before.width) + "x" + std::to_string(before.height) +
               " became " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
               "; ";
  }
  if (picture.pixels.size() != before.pixels.size()) {
    changes += "buffer of " + std::to_string(before.pixels.size()) + " bytes became " +
               std::to_string(picture.pixels.size()) + "; ";
  } else if (picture.pixels != before.pixels) {
    std::size_t i = 0;
    while (picture.pixels[i] == before.pixels[i]) ++i;
    changes += "pixel byte " + std::to_string(i) + "; ";
  }
  return changes;
}

// Empty when the palette alone (a PAL load) is as `before`.
inline std::string ChangesSince(const Palette& before, const Palette& palette) {
  if (palette == before) return {};
  std::size_t i = 0;
  while (palette[i] == before[i]) ++i;
  return "palette byte " + std::to_string(i);
}

}  // namespace px::test
