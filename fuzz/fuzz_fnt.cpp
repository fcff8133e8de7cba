// LoadFont of arbitrary bytes from memory into the two buffer sizes the editor uses (the
// interface font's 2049 bytes and the Text editor's 8195), each exactly sized so that a byte
// moved past one is seen. Every input loads; the slot takes the header bytes and the buffer the
// glyph bytes as far as the file, the form and the buffer go, its old bytes after; a reload into
// a used buffer keeps its slot; a full table refuses even that and changes nothing; and glyphs
// are drawn with the fonts loaded, the last ones among them (where a short file ends).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "files/byte_source.h"
#include "fonts/fonts.h"
#include "fonts/text_drawing.h"
#include "fuzz/fuzz_check.h"
#include "screen/vga.h"
#include "support/font_table_state.h"

using px::FontCode;
using px::fuzz::Check;
using px::fuzz::CheckUnchanged;

namespace {

// Loads the input into `buffer` and checks slot and buffer against the file. `old` is storage
// for the buffer's bytes before the load, kept from one call to the next (see fuzz::Restore).
void LoadAndCheck(px::Fonts& fonts, std::span<const uint8_t> input, std::vector<uint8_t>& buffer,
                  uint8_t expected_font, std::vector<uint8_t>& old) {
  old.assign(buffer.begin(), buffer.end());
  const uint8_t old_width = fonts.FontWidth(expected_font);
  const uint8_t old_height = fonts.FontHeight(expected_font);
  const uint8_t count = fonts.FontCount();
  px::MemorySource source(input);
  const uint8_t font = fonts.LoadFont(source, buffer);
  Check(font == expected_font && fonts.FontError() == FontCode::kOk,
        "a buffer takes its own slot or the next free one");
  Check(fonts.FontCount() == std::max<uint8_t>(count, font), "the count grows only for a new slot");
  // A header cut short keeps the slot's previous bytes (0 for a new slot).
  const uint8_t width = !input.empty() ? input[0] : old_width;
  const uint8_t height = input.size() >= 2 ? input[1] : old_height;
  Check(fonts.FontWidth(font) == width && fonts.FontHeight(font) == height,
        "the slot holds the header bytes");
  Check(
      fonts.FontData(font).data() == buffer.data() && fonts.FontData(font).size() == buffer.size(),
      "the slot holds the caller's whole buffer");
  const std::size_t glyph_bytes =
      input.size() < 2
          ? 0
          : std::min({px::FontGlyphBytes(width, height), buffer.size(), input.size() - 2});
  Check(std::equal(input.begin() + 2, input.begin() + 2 + static_cast<std::ptrdiff_t>(glyph_bytes),
                   buffer.begin()) ||
            glyph_bytes == 0,
        "the buffer takes the glyph bytes");
  Check(std::equal(buffer.begin() + static_cast<std::ptrdiff_t>(glyph_bytes), buffer.end(),
                   old.begin() + static_cast<std::ptrdiff_t>(glyph_bytes)),
        "the buffer keeps its old bytes past what was read");
}

// What the target keeps for the whole run: the buffers (brought back to their start bytes for
// each input) and the screen, which nothing reads.
struct Buffers {
  std::vector<uint8_t> ui = std::vector<uint8_t>(2049);
  std::vector<uint8_t> text = std::vector<uint8_t>(8195);
  std::vector<std::vector<uint8_t>> others =
      std::vector<std::vector<uint8_t>>(8, std::vector<uint8_t>(16));
  std::vector<uint8_t> old;
  px::Vga vga;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  static Buffers b;
  std::fill(b.ui.begin(), b.ui.end(), uint8_t{0xA5});
  std::fill(b.text.begin(), b.text.end(), uint8_t{0x5A});
  for (std::vector<uint8_t>& other : b.others) std::fill(other.begin(), other.end(), uint8_t{0x33});
  px::Fonts fonts;
  LoadAndCheck(fonts, input, b.ui, 1, b.old);
  LoadAndCheck(fonts, input, b.text, 2, b.old);
  // As the Text editor does: another load into a buffer that holds a font.
  LoadAndCheck(fonts, input, b.ui, 1, b.old);

  // The first and the last glyphs and a few the file names, every row on the screen, the first
  // columns off it.
  std::string codes = {'\x00', '\x01', '\x80', '\xFE', '\xFF'};
  for (std::size_t i = 2; i < size && i < 8; ++i) codes.push_back(static_cast<char>(data[i]));
  px::DrawText(b.vga, fonts, 1, -7, 0, 15, codes);
  px::DrawText(b.vga, fonts, 2, -7, 100, 15, codes);

  // Eight more buffers fill the table; then every load fails with 50 and changes nothing.
  for (std::size_t i = 0; i < b.others.size(); ++i) {
    LoadAndCheck(fonts, input, b.others[i], static_cast<uint8_t>(3 + i), b.old);
  }
  for (std::vector<uint8_t>* buffer : {&b.ui, &b.text}) {
    const px::test::FontTableState before = px::test::StateOf(fonts, *buffer);
    px::MemorySource source(input);
    Check(fonts.LoadFont(source, *buffer) == 0 && fonts.FontError() == FontCode::kFontTableFull,
          "a full table refuses even a reload");
    CheckUnchanged(px::test::ChangesSince(before, fonts, *buffer),
                   "a refused load changes neither table nor buffer");
  }
  return 0;
}
