// LoadPal of arbitrary bytes from memory: the file's first bytes fill the front of the palette,
// the rest keeps its old values, and a second load into the same palette changes nothing.

#include <cstddef>
#include <cstdint>
#include <span>

#include "files/byte_source.h"
#include "files/palette_files.h"
#include "files/picture.h"
#include "fuzz/fuzz_check.h"

using px::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> input(data, size);
  px::PaletteFiles files;
  px::Palette palette{};
  palette.fill(0x2A);
  px::MemorySource source(input);
  files.LoadPal(source, palette);
  Check(files.TakePaletteFileError() == px::PaletteFileCode::kOk, "every PAL input loads");
  for (std::size_t i = 0; i < palette.size(); ++i) {
    Check(palette[i] == (i < size ? data[i] : 0x2A), "the file fills the front of the palette");
  }
  const px::Palette first = palette;
  px::MemorySource again(input);
  files.LoadPal(again, palette);
  Check(files.TakePaletteFileError() == px::PaletteFileCode::kOk && palette == first,
        "a reload gives the same palette");
  return 0;
}
