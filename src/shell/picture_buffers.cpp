/*
 * Reserves the editor's shared buffers, writes single palette entries and copies the screen into a
 * picture. The copy also reports whether the picture changed, which the shell uses to mark unsaved
 * work.
 */
#include "shell/picture_buffers.h"

#include <algorithm>

#include "screen/primitives.h"
#include "toolkit/toolkit.h"
#include "toolkit/tracked_memory.h"

namespace px {

bool ReserveBuffers(Toolkit& tk, PictureBuffers& b) {
  MemList& list = tk.UiMemList;
  // TrackedAlloc returns true on failure, so the first failure ends the chain and the pointers
  // after it stay null.
  return TrackedAlloc(tk, b.main_picture, kFullPictureBytes, list) ||
         TrackedAlloc(tk, b.block_palette, list) ||
         TrackedAlloc(tk, b.block_buffer, kFullPictureBytes, list) ||
         TrackedAlloc(tk, b.picture_palette, list) || TrackedAlloc(tk, b.interface_palette, list) ||
         TrackedAlloc(tk, b.text_font, kFontImageBytes, list) ||
         TrackedAlloc(tk, b.magnify_picture, kMagnifyPictureBytes, list) ||
         TrackedAlloc(tk, b.magnify_undo, kMagnifyPictureBytes, list) ||
         TrackedAlloc(tk, b.palette_editor_palette, list) ||
         TrackedAlloc(tk, b.font_image, kFontImageBytes, list) ||
         TrackedAlloc(tk, b.glyph_grid, kGlyphGridBytes, list);
}

void SetPaletteEntry(Palette& palette, uint8_t index, uint8_t r, uint8_t g, uint8_t b) {
  const std::size_t at = std::size_t{index} * 3;
  palette[at] = r;
  palette[at + 1] = g;
  palette[at + 2] = b;
}

bool StoreScreenInto(const Vga& vga, Picture& picture) {
  const auto& screen = vga.Memory();
  // Compared as one block before the copy, so the rubber-band tools that store at every poll
  // pay one pass over the screen more, not per-pixel work.
  const bool same_size = picture.width == kScreenWidth && picture.height == kScreenHeight;
  // The size tests come first because std::equal reads as many pixels as the screen has and would
  // run past the end of a shorter picture.
  const bool changed = !same_size || picture.pixels.size() < screen.size() ||
                       !std::equal(screen.begin(), screen.end(), picture.pixels.begin());
  // Has to follow the comparison, since it overwrites the old pixels. The corners are inclusive,
  // hence 319 and 199.
  GetImage(vga, 0, 0, kScreenWidth - 1, kScreenHeight - 1, picture);
  return changed;
}

}  // namespace px
