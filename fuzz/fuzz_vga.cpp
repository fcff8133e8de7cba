// LoadVga of arbitrary bytes into a full-size picture, one of exactly 64000 pixels (the least a
// whole screen needs) and one a byte short of it, which must be refused untouched.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/picture.h"
#include "files/picture_files.h"

namespace {

// One directory per fuzzing process; the readers find the format by the name's extension. It is
// removed when the process ends.
struct WorkDirectory {
  WorkDirectory() {
    std::string templ = "/tmp/pixtor-fuzz-vga-XXXXXX";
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
  const std::string input = WorkDir() + "/input.vga";
  WriteInput(input, data, size);
  px::PictureFiles files;
  for (const std::size_t record_bytes : {px::kFullPictureBytes, std::size_t{4 + 64000}}) {
    px::Palette palette{};
    px::Picture picture = px::MakePicture(record_bytes);
    files.LoadVga(input, palette, picture);
    if (files.TakePictureFileError() != 0) std::abort();
    if (picture.width != 320 || picture.height != 200) std::abort();
    if (picture.pixels.size() != record_bytes - 4) std::abort();
    for (std::size_t i = 0; i < palette.size() && i < size; ++i) {
      if (palette[i] != data[i]) std::abort();
    }
  }
  px::Palette palette{};
  px::Picture small = px::MakePicture(4 + 63999);
  small.pixels.assign(small.pixels.size(), 0x5A);
  files.LoadVga(input, palette, small);
  if (files.TakePictureFileError() != px::kUnreadablePicture) std::abort();
  for (const uint8_t b : palette) {
    if (b != 0) std::abort();
  }
  for (const uint8_t b : small.pixels) {
    if (b != 0x5A) std::abort();
  }
  return 0;
}
