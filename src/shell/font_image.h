#pragma once
// The font image: a whole FNT file held in memory as the font editor edits it (a width byte, a
// height byte, then the glyph data), read and written as a block by the File window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "files/byte_source.h"
#include "files/palette_files.h"
#include "files/picture.h"

namespace px {

// A large-form FNT file is 8194 bytes; the buffer keeps one byte of slack as it always had.
inline constexpr std::size_t kFontImageBytes = 8195;
using FontImage = std::array<uint8_t, kFontImageBytes>;

// Reads the FNT file `file` into `image`: the width byte, the height byte, then the glyph data
// that header calls for (2048 or 8192 bytes). A short file fills only the front; the rest of the
// image keeps its bytes. The result code goes to the palette-file layer: the open's error number,
// PaletteFileCode::kNeedFntFile for a name without ".fnt" or ".FNT", or a read fault.
// An image shorter than the header calls for is filled only as far as it holds.
// The image changes only when the whole read succeeded: a read that fails halfway leaves it as it
// was.
void LoadFntImage(PaletteFiles& layer, const std::string& file, std::span<uint8_t> image);
// The reading of the above over an opened source, from its current position; returns 0 or the
// source's fault. Nothing is set in the layer.
uint16_t ReadFntImage(ByteSource& source, std::span<uint8_t> image);

// Writes the header bytes of `image` and the glyph data they call for. `image` is the font image,
// or any other record read as bytes (F3 writes the block buffer's record this way).
void SaveFntImage(PaletteFiles& layer, const std::string& file, std::span<const uint8_t> image);

// The first bytes of a picture record (width and height as 16-bit little-endian words, then the
// pixels) as far as a font image holds them.
FontImage FontImageOfRecord(const Picture& picture);

}  // namespace px
