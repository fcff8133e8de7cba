#pragma once
// What the fuzz targets share: a failed check aborts with a line saying what failed, so that
// libFuzzer keeps the input and the report tells why.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "files/byte_source.h"
#include "files/picture.h"
#include "support/refused_load.h"

namespace px::fuzz {

inline void Check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::abort();
}

// For the refused-load checks, which describe what changed.
inline void CheckUnchanged(const std::string& changes, const char* what) {
  if (changes.empty()) return;
  std::fprintf(stderr, "check failed: %s: %s\n", what, changes.c_str());
  std::abort();
}

// True when every byte is `value`: one memcmp of the block against itself shifted by one byte,
// so that the check costs what a copy does, not a compare per byte.
inline bool AllBytesAre(std::span<const uint8_t> bytes, uint8_t value) {
  if (bytes.size() < 2) return bytes.empty() || bytes[0] == value;
  return bytes[0] == value && std::memcmp(bytes.data(), bytes.data() + 1, bytes.size() - 1) == 0;
}

// True when `bytes` starts with `front` and every byte after it is `value`.
inline bool FrontThenAll(std::span<const uint8_t> bytes, std::span<const uint8_t> front,
                         uint8_t value) {
  if (front.size() > bytes.size()) return false;
  // memcmp must not see the null pointer of an empty span, even for no bytes.
  return (front.empty() || std::memcmp(bytes.data(), front.data(), front.size()) == 0) &&
         AllBytesAre(bytes.subspan(front.size()), value);
}

// The palette and picture a load starts from: every palette value and every pixel byte the same,
// with the given header. Built once per buffer size by each target (copying one costs less than
// building it for every input).
inline px::test::LoadState StartState(std::size_t record_bytes, uint8_t palette_value,
                                      uint8_t pixel_value, uint16_t width = 0,
                                      uint16_t height = 0) {
  px::test::LoadState state;
  state.palette.fill(palette_value);
  state.pixels.assign(record_bytes - px::kPictureHeaderBytes, pixel_value);
  state.width = width;
  state.height = height;
  return state;
}

inline px::Picture PictureOf(const px::test::LoadState& state) {
  return {state.width, state.height, state.pixels};
}

// The targets keep their palettes and pictures for the whole run and bring them back to a start
// state before each load: under the address sanitizer a new 64000-byte block costs more than the
// load it holds (each comes from far back in the quarantine, cold in the cache). Assigning into a
// buffer of the same size keeps its storage.
inline void Restore(const px::test::LoadState& start, px::Palette& palette, px::Picture& picture) {
  palette = start.palette;
  picture.width = start.width;
  picture.height = start.height;
  picture.pixels.assign(start.pixels.begin(), start.pixels.end());
}

// StateOf into a state kept from one input to the next.
inline void Capture(const px::Palette& palette, const px::Picture& picture,
                    px::test::LoadState& state) {
  state.palette = palette;
  state.width = picture.width;
  state.height = picture.height;
  state.pixels.assign(picture.pixels.begin(), picture.pixels.end());
}

// Reads the saved bytes back with `load` (a reader of a byte source that says whether it loaded)
// into `palette_again` and `picture_again`, whose palette, size and first width x height pixels
// are cleared first, and checks that they give the picture back: its size, its palette and its
// pixels.
template <typename Load>
void CheckSavedGivesBack(std::span<const uint8_t> saved, const px::Palette& palette,
                         const px::Picture& picture, px::Palette& palette_again,
                         px::Picture& picture_again, Load load, const char* what) {
  const std::size_t count = std::size_t{picture.width} * picture.height;
  palette_again.fill(0);
  picture_again.width = 0;
  picture_again.height = 0;
  std::fill_n(picture_again.pixels.begin(), count, uint8_t{0});
  px::MemorySource source(saved);
  const bool loaded = load(source, palette_again, picture_again);
  Check(loaded && picture_again.width == picture.width && picture_again.height == picture.height &&
            palette_again == palette &&
            std::equal(picture.pixels.begin(),
                       picture.pixels.begin() + static_cast<std::ptrdiff_t>(count),
                       picture_again.pixels.begin()),
        what);
}

}  // namespace px::fuzz
