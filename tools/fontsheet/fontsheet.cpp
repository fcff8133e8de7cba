// fontsheet: draws all 256 glyphs of two FNT fonts side by side, each in a 16 x 16 grid, with the
// headless host and saves the screen as a PNG, so the shipped fonts can be looked at.
//
//   fontsheet LEFT.fnt RIGHT.fnt OUTPUT.png [SCALE]
//
// Each glyph cell shows the font's width x height box in a light colour; the glyph is drawn in
// black over it, so pixels past the advance (all 8 or 16 columns are drawn) stand out on the
// dark background. The row and column labels are the code's high and low hexadecimal digits,
// drawn with the left font.

#include <cstdio>
#include <string>
#include <vector>

#include "fonts/fonts.h"
#include "fonts/text_drawing.h"
#include "host/headless_host.h"
#include "screen/primitives.h"
#include "screen/vga.h"

namespace {

// Colours of the VGA default palette.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kDarkGrey = 8;
constexpr uint8_t kLightGrey = 7;
constexpr uint8_t kYellow = 14;
constexpr uint8_t kWhite = 15;

constexpr int kPitchX = 9;
constexpr int kPitchY = 10;
constexpr int kGridTop = 22;

std::string HexDigit(int value) {
  return std::string(1, "0123456789ABCDEF"[value & 15]);
}

void DrawGrid(px::Vga& vga, const px::Fonts& fonts, uint8_t font, uint8_t label_font, int left,
              const std::string& title) {
  px::DrawText(vga, fonts, label_font, static_cast<int16_t>(left), 2, kWhite, title);
  const uint8_t width = fonts.FontWidth(font);
  const uint8_t height = fonts.FontHeight(font);
  const int grid_left = left + 8;
  for (int i = 0; i < 16; ++i) {
    px::DrawText(vga, fonts, label_font, static_cast<int16_t>(grid_left + i * kPitchX + 1), 12,
                 kYellow, HexDigit(i));
    px::DrawText(vga, fonts, label_font, static_cast<int16_t>(left),
                 static_cast<int16_t>(kGridTop + i * kPitchY), kYellow, HexDigit(i));
  }
  for (int code = 0; code < 256; ++code) {
    const int x = grid_left + (code % 16) * kPitchX;
    const int y = kGridTop + (code / 16) * kPitchY;
    if (width > 0 && height > 0) {
      px::Bar(vga, static_cast<int16_t>(x), static_cast<int16_t>(y),
              static_cast<int16_t>(x + width - 1), static_cast<int16_t>(y + height - 1),
              kLightGrey);
    }
    px::DrawGlyph(vga, static_cast<int16_t>(x), static_cast<int16_t>(y), kBlack, width, height,
                  static_cast<uint8_t>(code), fonts.FontData(font));
  }
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fontsheet LEFT.fnt RIGHT.fnt OUTPUT.png [SCALE]\n");
    return 2;
  }
  const int scale = argc > 4 ? std::stoi(argv[4]) : 3;
  px::HeadlessHost host;
  px::Vga vga(&host);
  px::SetGraphicsMode(vga);
  px::Bar(vga, 0, 0, px::kScreenWidth - 1, px::kScreenHeight - 1, kDarkGrey);

  px::Fonts fonts;
  std::vector<uint8_t> left_buffer(px::kLargeFontDataBytes), right_buffer(px::kLargeFontDataBytes);
  const uint8_t left = fonts.LoadFont(argv[1], left_buffer);
  const uint8_t right = fonts.LoadFont(argv[2], right_buffer);
  if (left == 0 || right == 0) {
    std::fprintf(stderr, "fontsheet: %s: %s\n", left == 0 ? argv[1] : argv[2],
                 std::string(px::FontErrorText(fonts.FontError())).c_str());
    return 1;
  }
  DrawGrid(vga, fonts, left, left, 4, BaseName(argv[1]));
  DrawGrid(vga, fonts, right, left, 164, BaseName(argv[2]));
  if (!host.SavePng(argv[3], scale)) {
    std::fprintf(stderr, "fontsheet: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
