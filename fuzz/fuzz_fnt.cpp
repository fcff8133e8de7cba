// LoadFont of arbitrary bytes into the two buffer sizes the editor uses (the interface font's
// 2049 bytes and the Text editor's 8195), then every code drawn with the loaded font.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "fonts/text_drawing.h"
#include "screen/vga.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // The font file lives in memory; LoadFont opens it by its /proc name like any other file.
  const int fd = memfd_create("fuzz.fnt", 0);
  if (fd < 0) return 0;
  std::size_t written = 0;
  while (written < size) {
    const ssize_t n = write(fd, data + written, size - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const std::string name = "/proc/self/fd/" + std::to_string(fd);

  std::string all_codes;
  for (int code = 0; code < 256; ++code) all_codes.push_back(static_cast<char>(code));

  px::Fonts fonts;
  px::Vga vga;
  // Exactly sized, so that the address sanitizer sees a byte written or read past either.
  std::vector<uint8_t> ui_buffer(2049);
  std::vector<uint8_t> text_buffer(8195);
  for (std::vector<uint8_t>* buffer : {&ui_buffer, &text_buffer}) {
    const uint8_t font = fonts.LoadFont(name, *buffer);
    if (font == 0) continue;
    for (const auto& [x, y] :
         {std::pair<int16_t, int16_t>{0, 0}, {-7, -7}, {300, 190}, {-32768, 32767}}) {
      px::DrawText(vga, fonts, font, x, y, 15, all_codes);
    }
  }
  close(fd);
  return 0;
}
