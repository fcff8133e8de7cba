// pixtor_icon: writes Pixtor's desktop icon, the About window's cherries, as a PNG file.
//
//   pixtor_icon OUTPUT.png SIZE
//
// The 23 x 20 drawing is scaled by the largest whole factor that fits a SIZE x SIZE square and
// centred in it; its face-grey background becomes transparent, every other pixel takes its colour
// from the default VGA palette (6-bit levels widened to 8 bits).

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "files/picture.h"
#include "screen/default_palette.h"
#include "shell/about_icon.h"

namespace {

// The About window's face grey, behind the cherries.
constexpr uint8_t kBackgroundColour = 7;

uint8_t Widen(uint8_t level) {
  return static_cast<uint8_t>((level << 2) | (level >> 4));
}

// libpng reports errors by a long jump back here; nothing in this frame needs unwinding.
bool WriteRows(png_structp png, png_infop info, FILE* file, int size, const uint8_t* rgba) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(size), static_cast<png_uint_32>(size), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < size; ++y) {
    png_write_row(png, rgba + static_cast<std::size_t>(y) * size * 4);
  }
  png_write_end(png, nullptr);
  return true;
}

bool WriteRgbaPng(const std::string& path, int size, const std::vector<uint8_t>& rgba) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  bool ok = png != nullptr && info != nullptr && WriteRows(png, info, file, size, rgba.data());
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[2]) : 0;
  const px::Picture icon = px::AboutIcon();
  const int scale = size > 0 ? std::min(size / icon.width, size / icon.height) : 0;
  if (scale < 1) {
    std::cerr << "usage: pixtor_icon OUTPUT.png SIZE (SIZE at least " << icon.width << ")\n";
    return 2;
  }
  const px::Palette& palette = px::DefaultPalette();
  std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 0);
  const int left = (size - icon.width * scale) / 2;
  const int top = (size - icon.height * scale) / 2;
  for (int y = 0; y < icon.height * scale; ++y) {
    for (int x = 0; x < icon.width * scale; ++x) {
      const uint8_t colour = icon.pixels[(y / scale) * icon.width + x / scale];
      if (colour == kBackgroundColour) continue;
      uint8_t* out = &rgba[((top + y) * static_cast<std::size_t>(size) + left + x) * 4];
      for (int c = 0; c < 3; ++c) out[c] = Widen(palette[colour * 3 + c]);
      out[3] = 255;
    }
  }
  if (!WriteRgbaPng(argv[1], size, rgba)) {
    std::cerr << argv[1] << ": cannot write\n";
    return 1;
  }
  return 0;
}
