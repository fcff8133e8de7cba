// LoadBlk of arbitrary bytes into buffers of several capacities, each exactly sized so that a
// byte moved past one is seen: whatever loads must fit its buffer and survive SaveBlk and
// LoadBlk unchanged; whatever is refused must leave palette and picture as they were.

#include <unistd.h>

#include <algorithm>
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
    std::string templ = "/tmp/pixtor-fuzz-blk-XXXXXX";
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
  const std::string input = WorkDir() + "/input.blk";
  const std::string copy = WorkDir() + "/copy.blk";
  WriteInput(input, data, size);
  px::PictureFiles files;
  for (const std::size_t record_bytes :
       {px::kFullPictureBytes, std::size_t{4 + 64000}, std::size_t{4 + 1000}, std::size_t{4 + 30},
        std::size_t{4}}) {
    px::Palette palette{};
    palette.fill(0x3F);
    px::Picture picture = px::MakePicture(record_bytes);
    picture.pixels.assign(picture.pixels.size(), 0x5A);
    const px::Palette palette_before = palette;
    const px::Picture picture_before = picture;
    files.LoadBlk(input, palette, picture);
    const uint16_t code = files.TakePictureFileError();
    if (picture.pixels.size() != record_bytes - 4) std::abort();
    if (code != 0) {
      if (code != px::kUnreadablePicture) std::abort();
      if (palette != palette_before || picture.pixels != picture_before.pixels ||
          picture.width != picture_before.width || picture.height != picture_before.height) {
        std::abort();
      }
      continue;
    }
    const std::size_t count = std::size_t{picture.width} * picture.height;
    if (count > picture.pixels.size()) std::abort();

    files.SaveBlk(copy, palette, picture);
    if (files.TakePictureFileError() != 0) std::abort();
    px::Palette palette_again{};
    px::Picture again = px::MakePicture(record_bytes);
    files.LoadBlk(copy, palette_again, again);
    if (files.TakePictureFileError() != 0) std::abort();
    if (again.width != picture.width || again.height != picture.height ||
        palette_again != palette ||
        !std::equal(picture.pixels.begin(), picture.pixels.begin() + count, again.pixels.begin())) {
      std::abort();
    }
  }
  return 0;
}
