// LoadPal of arbitrary bytes: the file's first bytes fill the front of the palette, the rest of
// it keeps its old values, and SavePal and LoadPal give the palette back unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "files/palette_files.h"
#include "files/picture.h"
#include "fuzz/fuzz_work_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input = px::fuzz::WriteInput("input.pal", data, size);
  const std::string copy = px::fuzz::WorkDir() + "/copy.pal";
  px::PaletteFiles files;
  px::Palette palette{};
  palette.fill(0x2A);
  files.LoadPal(input, palette);
  if (files.TakePaletteFileError() != 0) std::abort();
  for (std::size_t i = 0; i < palette.size(); ++i) {
    if (palette[i] != (i < size ? data[i] : 0x2A)) std::abort();
  }
  files.SavePal(copy, palette);
  if (files.TakePaletteFileError() != 0) std::abort();
  px::Palette again{};
  files.LoadPal(copy, again);
  if (files.TakePaletteFileError() != 0 || again != palette) std::abort();
  return 0;
}
