#pragma once
// The editor's picture, palette and font buffers, reserved once at start-up from the toolkit's
// tracked memory and released with it at the end, and the saved flag's values.

#include <cstdint>
#include <span>

#include "files/picture.h"
#include "screen/vga.h"
#include "shell/font_image.h"

namespace px {

class Toolkit;

inline constexpr uint32_t kMagnifyPictureBytes = 1600;
inline constexpr uint32_t kGlyphGridBytes = 300;

// Blocks of the toolkit's UiMemList; null until ReserveBuffers has run.
struct PictureBuffers {
  // The last stored copy of the screen: the one-level undo of every editing window, and what the
  // File window saves, previews and clears.
  Picture* main_picture = nullptr;
  Palette* block_palette = nullptr;
  Picture* block_buffer = nullptr;
  // The picture's own palette: loads fill it, saves write it, F12 shows it.
  Palette* picture_palette = nullptr;
  // The screen palette at start-up with the three interface entries set; F11 shows it.
  Palette* interface_palette = nullptr;
  uint8_t* text_font = nullptr;  // kFontImageBytes
  Picture* magnify_picture = nullptr;
  Picture* magnify_undo = nullptr;
  Palette* palette_editor_palette = nullptr;
  uint8_t* font_image = nullptr;  // kFontImageBytes
  Picture* glyph_grid = nullptr;
};

// Reserves the eleven buffers in their order. Returns true at the first failure (the toolkit has
// then shown "Not enough memory."); the buffers reserved before it stay tracked.
bool ReserveBuffers(Toolkit& tk, PictureBuffers& buffers);

// Saved flag values: 1 = nothing unsaved, 0 = the main picture has unsaved changes.
inline constexpr uint8_t kSaved = 1;
inline constexpr uint8_t kUnsaved = 0;

// Entry `index` of `palette` := (r, g, b), in the DAC's 6-bit units.
void SetPaletteEntry(Palette& palette, uint8_t index, uint8_t r, uint8_t g, uint8_t b);

// Copies the whole screen into `picture`, which becomes 320 x 200. Returns true when the copy
// differs from what the picture held before (its size or any pixel).
bool StoreScreenInto(const Vga& vga, Picture& picture);

}  // namespace px
