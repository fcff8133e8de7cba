// LoadPal of arbitrary bytes: the file's first bytes fill the front of the palette, the rest of
// it keeps its old values, and SavePal and LoadPal give the palette back unchanged.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/palette_files.h"
#include "files/picture.h"

namespace {

// One directory per fuzzing process; the reader finds the format by the name's extension. It is
// removed when the process ends.
struct WorkDirectory {
  WorkDirectory() {
    std::string templ = "/tmp/pixtor-fuzz-pal-XXXXXX";
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    path = templ;
  }
  ~WorkDirectory() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

const std::string& WorkDir() {
  static const WorkDirectory dir;
  return dir.path;
}

void WriteInput(const std::string& name, const uint8_t* data, std::size_t size) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string input = WorkDir() + "/input.pal";
  const std::string copy = WorkDir() + "/copy.pal";
  WriteInput(input, data, size);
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
